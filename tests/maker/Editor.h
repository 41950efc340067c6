// The whole editor inside the test's process, with a program folder of its own.
#pragma once

#include "common/text/Consts.h"
#include "maker/MainForm.h"
#include "maker/Program.h"
#include "maker/ProjectView.h"
#include "tests/maker/Sites.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

#include <list>

namespace qb::test {

/// What stands in for the reader library's viewer: a script that leaves a file "<book>.ran", with an icon
/// image.
extern std::string StandInViewer;

class Editor : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    Editor();
    ~Editor() override;

    /// Ends the editor, if it is running, and starts it again. A folder among the arguments has been scanned
    /// when this returns.
    void Start(const CommandLine& arguments = {});
    /// The arguments of the copies of itself that the editor has started, a line each.
    std::string SelfStarted() const { return ReadText(Bin / "quillbinder.started"); }

    static QAction& Item(const char* name) { return Find<QAction>(*maker::frmMain, name); }
    /// Opens the item's menu, which updates its items, and picks it.
    static void Choose(const char* name);
    static void Press(const Command& keys);
    /// As another program would, in the middle of the window.
    static void Drop(const Names& paths);

    static maker::ProjectView& List() { return Find<maker::ProjectView>(*maker::frmMain, "lvFile"); }
    static Names Captions();
    static void Select(const maker::Selection& rows);
    static Names StatusPanels();

    /// Acts once, from inside a scan or a compile, when the window's counter has reached a value.
    void WhenCounted(QWidget& form, const char* counter, int value, std::function<void()> action);

    TempFolder Bin;
    TempFolder Site;
    TempFolder Out;

private:
    std::optional<maker::MakerProgram> program_;
    std::list<QTimer> watchers_;
    decltype(maker::Strings) strings_ = maker::Strings;
    ViewStringTable viewStrings_ = maker::ViewStrings;
};

} // namespace qb::test
