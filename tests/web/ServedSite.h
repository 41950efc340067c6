// Files served under the book's addresses, and a look into the page that a browser control shows.
#pragma once

#include "common/protocol/Protocol.h"
#include "tests/support/Files.h"

#include <QPoint>

class QWidget;

namespace qb::test {

/// The first file in name order is the home page.
class ServedSite {
public:
    explicit ServedSite(PageLookup lookup = ViewerPages);

    FileTree Files;
    /// Runs inside the page event, as a password prompt does, before the file is handed over.
    std::function<void(const std::string& name)> OnRequest;

private:
    SharedBytes Serve(const std::string& path);

    ComServer server_;
    TProtocol protocol_;
};

/// The value of a script in the page of the web control in or at `widget`, as text.
std::string Evaluate(const QWidget& widget, const std::string& script);
/// A real click on the element with this id.
void ClickElement(QWidget& widget, const std::string& id, int button = 1);
/// The point of the screen at the middle of the element, where the mouse now is, once the page takes input.
QPoint PointAtElement(QWidget& widget, const std::string& id);
/// The visible top-level window with this title, once it is there.
QWidget* WaitForTopLevel(const std::string& title);

} // namespace qb::test
