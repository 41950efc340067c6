#include "maker/AddFilesForm.h"

#include "common/app/Messages.h"
#include "maker/ProjectView.h"
#include "maker/project/FolderScan.h"
#include "platform/windows/qt/QtText.h"

namespace qb::maker {

TfrmAddFiles::TfrmAddFiles(QWidget* owner)
    : TStoppableForm("frmAddFiles", {297, 130}, FormPosition::DesktopCenter, owner),
      lblCount(AddReading("lblFiles", "Files Count: ", "lblCount", "0")),
      pbStat(AddProgressBar("pbStat"))
{
    frmAddFiles = this;
    StyleForm(this);
}

void TfrmAddFiles::AddFolder(const std::string& folder, ProjectView& listView,
                             std::string_view includeFilters, std::string_view excludeFilters,
                             bool searchSubFolder)
{
    const BusyCursor hourglass;
    IndexFile.clear();
    stopped_ = false;
    counter_ = 0;
    lblCount->setText("0");

    std::vector<ProjectItem> waiting;
    FolderScan scan(includeFilters, excludeFilters, searchSubFolder);
    scan.OnNextEntry = [this] {
        ProcessMessages();
        return !stopped_ && !Terminated();
    };
    scan.OnFile = [&](ProjectItem item) {
        ShowProgress(item);
        waiting.push_back(std::move(item));
        // The view lays all its rows out again after each addition. Batches that grow keep the scan linear.
        if (std::ssize(waiting) > counter_ / 16)
            listView.Model().Append(std::exchange(waiting, {}));
    };
    IndexFile = scan.ScanFolder(folder);

    listView.Model().Append(std::move(waiting));
    listView.Sort();
}

void TfrmAddFiles::ShowProgress(const ProjectItem& item)
{
    setWindowTitle(ToQString(item.Entry.Name));
    lblCount->setNum(++counter_);
    pbStat->setValue((pbStat->value() + 1) % pbStat->maximum());
}

void TfrmAddFiles::btnStopClick()
{
    stopped_ = true;
    hide();
}

} // namespace qb::maker
