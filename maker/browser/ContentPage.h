// The side pane's content list: a flat tree of the book's pages, or of all its files.
#pragma once

#include "common/package/ContentLists.h"

#include <QIcon>
#include <QWidget>

#include <map>

class QStandardItemModel;
class QTreeView;

namespace qb::maker {

class TMyWebBrowser;

class ContentPage : public QWidget {
public:
    ContentPage(QWidget* parent, TMyWebBrowser& web);

    /// They are listed in the mode that was chosen last.
    void SetLists(ContentLists lists);
    /// Follows the browser, and so does not navigate. A name that is not listed changes nothing.
    void SelectContentNode(std::string_view name);

private:
    void CreatePopup();
    void ChooseMode(bool allFiles);
    void FillContentList();
    const QIcon& ImageOf(std::string_view name);
    void tvContentChange();

    TMyWebBrowser& web_;
    QTreeView* tvContent;
    QStandardItemModel* nodes_;
    std::map<int, QIcon> ilContent; // by index of the system's icon list

    ContentLists lists_;
    bool allFilesMode_ = false;
    bool following_ = false;
};

} // namespace qb::maker
