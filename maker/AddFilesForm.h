// The progress window that scans a folder into the project list.
#pragma once

#include "maker/StoppableForm.h"
#include "maker/project/ProjectList.h"
#include "platform/windows/qt/Paced.h"

#include <QPointer>

namespace qb::maker {

class ProjectView;

class TfrmAddFiles : public TStoppableForm {
public:
    explicit TfrmAddFiles(QWidget* owner);

    /// The full path of the first index page that the last scan met; empty when there was none.
    std::string IndexFile;

    /// Scans and then sorts; the caller shows the window before and hides it after. Messages are processed
    /// meanwhile, and may edit the list, to which the scan only ever appends.
    void AddFolder(const std::string& folder, ProjectView& listView, std::string_view includeFilters,
                   std::string_view excludeFilters, bool searchSubFolder);

private:
    void btnStopClick() override;
    void ShowProgress();

    QLabel* lblCount;
    QProgressBar* pbStat;
    int counter_ = 0;
    bool stopped_ = false;
    // What the window and the list are to show, which they show once a frame at most.
    QString caption_;
    int position_ = 0;
    ProjectView* listView_ = nullptr;  // during a scan
    std::vector<ProjectItem> waiting_; // found, and not yet in the list
    PacedUpdate progress_{[this] { ShowProgress(); }};
};

inline QPointer<TfrmAddFiles> frmAddFiles;

} // namespace qb::maker
