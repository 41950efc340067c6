#include "maker/AddFilesForm.h"

#include "common/app/Messages.h"
#include "maker/ProjectView.h"
#include "maker/project/FolderScan.h"
#include "platform/system/ScopeExit.h"
#include "platform/windows/qt/QtText.h"

namespace qb::maker {
namespace {

/// Often enough that Stop and the progress shown keep up, and seldom enough that neither slows the scan.
constexpr std::chrono::milliseconds MessagesEvery{10};

} // namespace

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

    listView_ = &listView;
    const ScopeExit scanned([this] {
        listView_ = nullptr;
        waiting_.clear();
    });
    FolderScan scan(includeFilters, excludeFilters, searchSubFolder);
    QElapsedTimer sinceMessages;
    sinceMessages.start();
    scan.OnNextEntry = [&] {
        if (sinceMessages.hasExpired(MessagesEvery.count())) {
            ProcessMessages();
            sinceMessages.start();
        }
        return !stopped_ && !Terminated();
    };
    scan.OnFile = [&](ProjectItem item) {
        caption_ = ToQString(item.Entry.Name);
        ++counter_;
        position_ = (position_ + 1) % pbStat->maximum();
        waiting_.push_back(std::move(item));
        progress_.Request();
    };
    IndexFile = scan.ScanFolder(folder);
    if (counter_ > 0)
        ShowProgress();

    listView.Model().Append(std::exchange(waiting_, {}));
    listView.Sort();
}

void TfrmAddFiles::ShowProgress()
{
    setWindowTitle(caption_);
    lblCount->setNum(counter_);
    pbStat->setValue(position_);
    // The view lays all its rows out again after each addition, and its window is repainted, which beside a
    // web view costs milliseconds. Batches that grow, once a frame at most, keep the scan linear and short.
    if (listView_ && std::ssize(waiting_) > counter_ / 16)
        listView_->Model().Append(std::exchange(waiting_, {}));
}

void TfrmAddFiles::btnStopClick()
{
    stopped_ = true;
    hide();
}

} // namespace qb::maker
