#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "maker/AddFilesForm.h"
#include "maker/MainForm.h"
#include "maker/ProjectView.h"
#include "maker/options/OptionForm.h"
#include "platform/system/Folder.h"
#include "platform/system/ScopeExit.h"

#include <QApplication>

namespace qb::maker {

void TfrmMain::btnOpenClick()
{
    if (activity_ != Activity::Idle)
        return;
    btnNewClick();
    DlgOpenDir.Title = TextOf("lblSelHtml");
    DlgOpenDir.SetPath(htmlPath_);
    if (DlgOpenDir.Execute()) {
        htmlPath_ = DlgOpenDir.Path();
        LoadFolder(htmlPath_);
    }
}

void TfrmMain::OpenFolder(const std::string& folder)
{
    if (activity_ != Activity::Idle || !FolderExists(folder))
        return;
    btnNewClick();
    LoadFolder(AbsolutePath(folder));
}

void TfrmMain::LoadFolder(const std::string& folder)
{
    recentList_->AddFolder(folder);
    {
        activity_ = Activity::Scanning;
        const ScopeExit scanned([this] {
            frmAddFiles->hide();
            activity_ = Activity::Idle;
        });
        frmAddFiles->show();
        frmAddFiles->AddFolder(folder, *lvFile, frmOption->GetIncludeFilters(),
                               frmOption->GetExcludeFilters(), frmOption->GetSearchSubFolder());
    }

    if (const auto indexPage = Project().FindItemByPath(frmAddFiles->IndexFile)) {
        lvFile->Select(*indexPage);
        pmHomePageClick();
        EnableHomePage(true);
    }
    UpdateCountPanel();
    UpdateSizePanel();
}

void TfrmMain::WMOpenParam()
{
    if (Arguments.size() == 1)
        OpenFolder(Arguments.front());
}

void TfrmMain::WMDropFiles(const std::string& path)
{
    // A modal dialog keeps clicks and keys from this window, but not drops.
    if (!QApplication::activeModalWidget())
        OpenFolder(path);
}

} // namespace qb::maker
