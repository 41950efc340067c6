#include "common/app/Decoder.h"

#include "common/app/Messages.h"
#include "common/app/NextForm.h"
#include "common/app/PassForm.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"
#include "common/text/TextSearch.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"

#include <QApplication>

namespace qb::maker {
namespace {

/// The progress window for one walk through a book.
class Progress {
public:
    // A modal window that the work is started from would block any window but its own.
    explicit Progress(int entries) : form_(QApplication::activeModalWidget())
    {
        form_.SetMax(entries);
        form_.show();
    }

    void Name(std::string_view name) { form_.SetItemName(name); }

    void Step()
    {
        QEvent step(UM_STEP);
        QCoreApplication::sendEvent(&form_, &step);
        ProcessMessages();
    }

private:
    TfrmNext form_;
};

} // namespace

bool TDecoder::Open()
{
    return FileExists(FileName) && ReadBook();
}

int TDecoder::ExtractAll(const std::string& folder)
{
    // The caller's text may change while messages are processed.
    const std::string target = WithTrailingSlash(folder);
    CreateFolders(target);

    Progress progress(Items().Count());
    int written = 0;
    for (int index = 0; index < Items().Count() && MayGoOn(); ++index) {
        const std::optional<Bytes> page = GetPage(index);
        const std::string name(Items().GetItem(index)->Name);
        if (!page || !CanExtract(name, target))
            continue;

        progress.Name(WithForwardSlashes(name));
        progress.Step();
        if (!MayGoOn())
            break;
        try {
            Extract(name, *page, target);
        } catch (const FileError& error) {
            ShowException(error);
            break;
        }
        ++written;
    }
    return written;
}

void TDecoder::Search(std::string_view text, bool matchCase, const TSearchHitEvent& onHit)
{
    const TextSearch search(text, matchCase);
    Progress progress(Items().Count());
    for (int index = 0; index < Items().Count() && MayGoOn(); ++index) {
        progress.Step();
        const TLZItem& item = *Items().GetItem(index);
        if (!item.Flags.Has(EntryFlag::HtmlPage))
            continue;
        const std::optional<Bytes> page = GetPage(index);
        if (page && search.Finds(AsText(*page)) && onHit && MayGoOn())
            onHit(*this, item.Name, item.Title, index);
    }
}

bool TDecoder::AskPassword(PasswordMode mode, const MD5Digest& digest)
{
    // There is one prompt, and a page that is requested under it must not change what it is asking for.
    if (!frmPass || frmPass->isVisible())
        return false;

    frmPass->SetMode(mode);
    frmPass->ExpectedDigest = digest;
    const TModalResult result = frmPass->ShowModal();
    if (result != mrYes && result != mrYesToAll) {
        ForgetPasswords();
        return false;
    }
    AcceptPassword(frmPass->Password, result == mrYesToAll);
    return true;
}

void TDecoder::Report(BookFailure failure)
{
    switch (failure) {
    case BookFailure::CannotOpen:
        return Fail(dsBadFile, Format("Cannot open file \"%s\".", FileName));
    case BookFailure::NotABook:
        return Fail(dsBadFile, Format(Strings[msNotABook], FileName));
    case BookFailure::PasswordRefused:
        return Fail(dsBadPassword, Strings[msPasswordRequired]);
    case BookFailure::CorruptDirectory:
        return Fail(dsCorrupt, Format(Strings[msBookCorrupt], FileName));
    case BookFailure::CorruptPage:
    case BookFailure::PageNotInflatable:
        return Fail(dsPageCorrupt, Strings[msPageCorrupt]);
    }
}

void TDecoder::Fail(TDecoderStatus status, const std::string& message)
{
    status_ = status;
    // First, so that pages which are requested under the box do not each bring another.
    Close();
    if (!Terminated())
        ShowMessageBox(AppTitle, message, BoxIcon::Error);
    if (OnError)
        OnError(*this);
}

bool TDecoder::MayGoOn() const
{
    return Opened() && !Terminated();
}

} // namespace qb::maker
