#include "viewer/Decoder.h"

#include "common/text/Format.h"
#include "platform/system/Folder.h"
#include "platform/system/ScopeExit.h"
#include "viewer/ExtractForm.h"
#include "viewer/Globals.h"
#include "viewer/PassForm.h"

namespace qb::viewer {

void TDecoder::Open()
{
    FileName = ProgramFile;
    ReadBook();
}

void TDecoder::Fail(std::string_view message)
{
    ShowAppMessage(Format(message, FileName), BoxIcon::Error);
    throw Halt{};
}

void TDecoder::Report(BookFailure failure)
{
    switch (failure) {
    case BookFailure::CannotOpen:
    case BookFailure::NotABook:
    case BookFailure::CorruptDirectory:
        Fail("\"%s\" are corrupt!");
    case BookFailure::PasswordRefused:
        Fail("This file requires password!");
    case BookFailure::CorruptPage:
        Close();
        ExitCode = 1;
        ShowAppMessage("This page are corrupt!\r\nProgram will terminate.", BoxIcon::Error);
        // Posted, since this may be the middle of the engine's request. The window saves the bookmarks.
        Application->MainForm()->Handle()->Post(MessageId::Close);
        break;
    case BookFailure::PageNotInflatable:
        // The apology page says all there is to say.
        break;
    }
}

bool TDecoder::AskPassword(PasswordMode mode, const MD5Digest& digest)
{
    if (!frmPass_)
        frmPass_ = &Application->CreateForm<TfrmPass>();
    // A page that is requested under an export's prompt must not change what that prompt expects.
    if (frmPass_->Modal())
        return false;

    frmPass_->SetMode(mode);
    frmPass_->ExpectedDigest = digest;
    const int result = frmPass_->ShowModal();
    if (result == mrCancel)
        return false;
    AcceptPassword(frmPass_->Password, result == TfrmPass::mrDefaultPassword);
    return true;
}

void TDecoder::ExtractAll(const std::string& folder)
{
    const auto interrupted = [this] { return !Opened() || Application->Terminated(); };
    int written = 0;
    {
        TfrmExtract& frmExtract = Application->CreateForm<TfrmExtract>();
        const ScopeExit release([&] { frmExtract.Release(); });
        frmExtract.SetMax(Items().Count());
        frmExtract.Show();

        for (int index = 0; index < Items().Count() && !interrupted(); ++index) {
            frmExtract.SetFileName(Items().GetItem(index)->Name);
            written += ExtractEntry(index, folder) ? 1 : 0;
            frmExtract.StepBy(1);
            Application->ProcessMessages();
        }
    }
    if (!interrupted())
        ShowAppMessage(Format(ViewStrings[vsFilesExtracted], written), BoxIcon::Information);
}

bool TDecoder::ExtractEntry(int index, const std::string& folder)
{
    // A password prompt processes messages.
    const std::string name(Items().GetItem(index)->Name);
    const auto page = GetPage(index);
    if (!page || !CanExtract(name, folder))
        return false;
    try {
        CreateFolders(folder);
        Extract(name, *page, folder);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace qb::viewer
