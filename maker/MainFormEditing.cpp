#include "common/app/MyWebBrowser.h"
#include "common/text/HtmlPage.h"
#include "common/text/Links.h"
#include "maker/EncryptForm.h"
#include "maker/FindForm.h"
#include "maker/MainForm.h"
#include "maker/ProjectView.h"
#include "maker/TitleForm.h"
#include "platform/windows/qt/QtText.h"

namespace qb::maker {

const ProjectList& TfrmMain::Project() const
{
    return lvFile->Project();
}

const TLZFiledata* TfrmMain::SelectedEntry() const
{
    const auto row = lvFile->Selected();
    return row ? &Project()[*row].Entry : nullptr;
}

bool TfrmMain::IsHtmlSelected() const
{
    const TLZFiledata* entry = SelectedEntry();
    return entry && HasHtmlExtension(entry->FileName);
}

void TfrmMain::lvFileSelectItem(int row)
{
    if (row != lastSelected_.row()) {
        lastSelected_ = lvFile->Model().index(row, NameColumn);
        Web->NavigateWithMethod(Project().ItemPath(row));
    }
    EnableHomePage(IsHtmlSelected());
}

void TfrmMain::lvFileKeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        EnableHomePage(IsHtmlSelected());
        break;
    case Qt::Key_Delete:
        pmDeleteClick();
        break;
    case Qt::Key_F2: // arrives only while Edit Title, whose shortcut it is, is disabled
        if (const auto row = lvFile->Selected())
            lvFile->EditCaption(*row);
        break;
    default:
        break;
    }
}

void TfrmMain::lvFileEdited(int row, const std::string& caption)
{
    // The writer would take a renamed file for a deleted one, and leave it out.
    if (activity_ == Activity::Compiling)
        return;
    lvFile->Model().Edit([&](ProjectList& project) { project.Rename(row, caption); });
    UpdateHomePanel();
    EnableHomePage(IsHtmlSelected());
}

void TfrmMain::pmHomePageClick()
{
    const auto row = lvFile->Selected();
    if (!row || !IsHtmlSelected())
        return;
    lvFile->Model().Edit([&](ProjectList& project) { project.SetHomePage(*row); });
    UpdateHomePanel();
}

void TfrmMain::pmEncryptClick()
{
    if (!lvFile->Selected() || frmEncrypt->ShowModal() != mrOk)
        return;
    if (!frmEncrypt->HasPassword()) {
        pmClearEncClick();
        return;
    }
    lvFile->Model().Edit([this](ProjectList& project) {
        for (const int row : lvFile->SelectedRows())
            project.SetPageLimit(row, frmEncrypt->GetPassword());
    });
}

void TfrmMain::pmClearEncClick()
{
    lvFile->Model().Edit([this](ProjectList& project) {
        for (const int row : lvFile->SelectedRows())
            project.ClearPageLimit(row);
    });
}

void TfrmMain::mmEditTitleClick()
{
    const auto row = lvFile->Selected();
    if (!row || !IsHtmlSelected())
        return;
    frmTitle->setWindowTitle(ToQString(TextOf("lblEditTitle")));
    frmTitle->SetTitleText(Project()[*row].Entry.Title);
    if (frmTitle->ShowModal() == mrOk)
        lvFile->Model().Edit([&](ProjectList& project) { project.SetTitle(*row, frmTitle->GetTitleText()); });
}

void TfrmMain::pmShellEditClick()
{
    if (const TLZFiledata* entry = SelectedEntry())
        OpenPath(entry->FileName);
}

void TfrmMain::pmDeleteClick()
{
    // The key works even while the menus are disabled.
    if (activity_ == Activity::Compiling)
        return;
    const Selection rows = lvFile->SelectedRows();
    lvFile->clearSelection();
    lvFile->Model().Remove(rows);
    UpdateStatusBar();
}

void TfrmMain::mmSelectClick()
{
    lvFile->selectAll();
}

void TfrmMain::pmInvertSelectClick()
{
    lvFile->InvertSelection();
}

void TfrmMain::mmFindClick()
{
    frmFind->ListView = lvFile;
    frmFind->show();
    frmFind->activateWindow();
}

void TfrmMain::pmMoveUpClick()
{
    lvFile->MoveSelected(MoveStep::Up);
}

void TfrmMain::pmMoveDownClick()
{
    lvFile->MoveSelected(MoveStep::Down);
}

void TfrmMain::pmMovetopClick()
{
    lvFile->MoveSelected(MoveStep::Top);
}

void TfrmMain::pmMoveBottomClick()
{
    lvFile->MoveSelected(MoveStep::Bottom);
}

} // namespace qb::maker
