// The book browser on the screen, set up as the program sets it up in browser mode.
#pragma once

#include "common/app/Zov.h"
#include "common/protocol/Protocol.h"
#include "maker/browser/ViewForm.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "tests/web/ServedSite.h"

#include <QMenu>

#include <gmock/gmock.h>

namespace qb::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Texts = std::vector<std::string>;

/// A book that forbids nothing, and shows both bars.
FixedOptions Permissive();
/// A step for the password prompt.
ModalUser::Step Typing(const std::string& password);

class ViewFixture : public testing::Test {
protected:
    ViewFixture();

    /// A new window, as in the next run.
    void Restart();

    std::string WriteBook(const std::vector<Page>& pages, const FixedOptions& options = Permissive());
    /// Returns the book's path once its first page is complete.
    std::string Open(const std::vector<Page>& pages, const FixedOptions& options = Permissive());

    /// Waits until the page at an address, or of an entry, is complete.
    bool Reaches(const std::string& address);
    bool Shows(const std::string& entry);
    bool ShowsWelcomePage() { return Reaches("zov://res/index.htm"); }

    /// A menu item, if it is enabled.
    void Choose(const char* item) { Get<QAction>(item).trigger(); }
    /// A row of the content list.
    void Select(int row);
    bool Enabled(const char* name) { return Get<QObject>(name).property("enabled").toBool(); }
    bool Checked(const char* name) { return Get<QObject>(name).property("checked").toBool(); }
    bool Visible(const char* name) { return Get<QWidget>(name).isVisible(); }
    Texts ContentList();

    std::string Value(const std::string& script) { return Evaluate(Web(), script); }
    bool Becomes(const std::string& script, const std::string& value);
    std::string Caption() { return FromQString(View->windowTitle()); }
    /// Returns once the page has seen whatever the keys let through.
    void PressInPage(Command keys);
    /// The engine's own context menu on an element of the page in `web`, once it is up; null when none comes.
    QMenu* OpenContextMenu(QWidget& web, const std::string& element);
    /// Its items, without their mnemonics, once it has closed again.
    Texts ContextMenu(QWidget& web, const std::string& element);
    Texts ContextMenu(const std::string& element) { return ContextMenu(Web(), element); }

    template <typename Component>
    Component& Get(const char* name)
    {
        return Find<Component>(*View, name);
    }
    maker::TMyWebBrowser& Web() { return Get<maker::TMyWebBrowser>("mWeb"); }

    QtApplication& Application = NeedQtApplication();
    TempHome Home;
    maker::ZovUnit Unit{Home / "quillbinder"};
    ComServer Server{OurNSHandlerClass(MakerPages)};
    TProtocol Pages;
    std::optional<maker::TfrmView> View;

private:
    int books_ = 0;
};

} // namespace qb::test
