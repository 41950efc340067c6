// The book browser's book: opening it, serving and exporting its pages, and closing it.
#include "common/app/Decoder.h"
#include "common/app/FileDialog.h"
#include "common/app/Messages.h"
#include "common/app/OpenDirDialog.h"
#include "common/app/Zov.h"
#include "common/protocol/Address.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"
#include "maker/browser/BookCommands.h"
#include "maker/browser/SidePane.h"
#include "maker/browser/ViewForm.h"
#include "platform/system/Path.h"

#include <QStatusBar>

namespace qb::maker {

void TfrmView::mmOpenClick()
{
    TFileDialog dlgOpen{.InitialDir = FolderOf(viewPath_),
                        .Filter = CaptionOf(lblQbkFile) + "(*.qbk)|*.qbk|" + CaptionOf(lblExecutable) +
                                  "(*.exe)|*.exe"};
    if (!dlgOpen.Execute(this))
        return;
    viewPath_ = FolderOf(dlgOpen.FileName);
    viewPathChosen_ = true;
    OpenBook(dlgOpen.FileName);
}

void TfrmView::OpenBook(const std::string& fileName)
{
    const BusyCursor hourglass;
    if (!FileExists(fileName))
        return;
    if (decoder_)
        CloseBook();
    bookPanel_->setText(ToQString(fileName));

    const auto book = decoder_ = std::make_shared<TDecoder>();
    book->FileName = fileName;
    const bool opened = book->Open();
    if (book != decoder_) // closed under its prompt
        return;
    if (!opened) {
        decoder_.reset();
        return;
    }

    EnableBookCommands(*this, true);
    ApplyFlags(book->Header().Flags);
    bookmarks_->Load(book);
    ShowHomePage();
    mWeb->setFocus();
}

void TfrmView::ApplyFlags(BookFlags flags)
{
    ApplyPermissions(*this, flags);
    mWeb->Flags = flags;
    noNewWindow_ = flags.Has(BookFlag::DisablePopWnd);
    mWeb->EnableContext = !flags.Has(BookFlag::DisablePopMenu);
    statusBar()->setVisible(flags.Has(BookFlag::ShowStatus));
    clbrTool->setVisible(flags.Has(BookFlag::ShowToolBar));

    const bool listed = !flags.Has(BookFlag::DisableContent);
    if (listed || flags.Has(BookFlag::ShowContent))
        pnlLeft->SetPage(SidePage::Content);
    if (listed)
        pnlLeft->Content().SetBook(decoder_);
    if (!flags.Has(BookFlag::DisableSearch))
        pnlLeft->Search().SetBook(decoder_);
}

void TfrmView::ShowHomePage()
{
    if (decoder_)
        NavigateWithHourglass(*mWeb, AddressOfEntry(decoder_->HomePage()));
}

void TfrmView::CloseBook()
{
    const BusyCursor hourglass;
    ReleaseBook();
    setWindowTitle(AppTitle);
    statusPanel_->clear();
    bookPanel_->clear();
    NavigateWithHourglass(*mWeb, std::string(ResourcePrefix) + GetStartPageName());
}

void TfrmView::ReleaseBook()
{
    if (const auto book = std::exchange(decoder_, nullptr)) {
        book->Close();
        // The next book's pages have the same addresses.
        mWeb->DropCachedPages();
        mWeb->Flags = {};
    }
    topFrame_.reset();
    pnlLeft->Content().SetBook(nullptr);
    pnlLeft->Search().SetBook(nullptr);
    pnlLeft->SetPage({});
    EnableBookCommands(*this, false);
    bookmarks_->Unload();
}

SharedBytes TfrmView::GetPageStream(const std::string& path)
{
    const auto book = decoder_;
    if (!book)
        return nullptr;
    const int index = EntryOfPath(path, [&](const std::string& name) { return book->IndexOf(name); });
    return book->SharedPage(index);
}

void TfrmView::mmSaveAsClick()
{
    const auto book = decoder_;
    if (!book)
        return;
    TOpenDirDialog DlgOpenDir;
    DlgOpenDir.Title = ViewStrings[vsSelectOutputFolder];
    DlgOpenDir.SetPath(viewPath_);
    if (!DlgOpenDir.Execute() || book != decoder_)
        return;

    if (book->Header().Flags.Has(BookFlag::DisableDeCompile)) {
        ShowMessageBox(AppTitle, CaptionOf(lblCantDec), BoxIcon::Error);
        return;
    }
    const int count = book->ExtractAll(DlgOpenDir.Path());
    if (!Terminated())
        ShowMessageBox(AppTitle, Format(CaptionOf(lblDecount), count), BoxIcon::Information);
}

} // namespace qb::maker
