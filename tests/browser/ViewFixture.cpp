#include "tests/browser/ViewFixture.h"

#include "common/app/AboutForm.h"
#include "common/app/PassForm.h"
#include "common/protocol/Address.h"

#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

namespace qb::test {

FixedOptions Permissive()
{
    FixedOptions options;
    options.Options.Switches = {};
    return options.Set(BookFlag::ShowToolBar).Set(BookFlag::ShowStatus);
}

ModalUser::Step Typing(const std::string& password)
{
    return [password](QWidget& prompt) {
        Find<QLineEdit>(prompt, "edtPass").setText(ToQString(password));
        Find<QPushButton>(prompt, "btnOk").click();
    };
}

ViewFixture::ViewFixture()
{
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_TRUE(Server.Start({}));
    Pages.Register();
    Restart();
}

void ViewFixture::Restart()
{
    View.emplace();
    new maker::TfrmPass(&*View);
    new maker::TfrmAbout(&*View);
    Pages.OnGetData = std::bind_front(&maker::TfrmView::GetPageStream, &*View);
    View->show();
}

std::string ViewFixture::WriteBook(const std::vector<Page>& pages, const FixedOptions& options)
{
    return WritePackage(Home / ("books/" + std::to_string(++books_) + ".qbk"), pages, options);
}

std::string ViewFixture::Open(const std::vector<Page>& pages, const FixedOptions& options)
{
    std::string path = WriteBook(pages, options);
    View->OpenBook(path);
    EXPECT_TRUE(Shows(pages.front().Name));
    return path;
}

bool ViewFixture::Reaches(const std::string& address)
{
    return WaitUntil([&] { return Web().LocationURL() == address && !Web().Busy(); });
}

bool ViewFixture::Shows(const std::string& entry)
{
    return Reaches(AddressOfEntry(entry));
}

void ViewFixture::Select(int row)
{
    auto& tree = Get<QTreeView>("tvContent");
    tree.setCurrentIndex(tree.model()->index(row, 0));
}

void ViewFixture::PressInPage(Command keys)
{
    Value("done = false, onkeyup = event => done ||= event.key == 'z'");
    keys.emplace_back("z");
    PressKeys(keys);
    ASSERT_TRUE(Becomes("done", "true"));
}

QMenu* ViewFixture::OpenContextMenu(QWidget& web, const std::string& element)
{
    ClickElement(web, element, 3);
    QMenu* menu = nullptr;
    WaitUntil([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMenu*>(window); shown && shown->isVisible())
                menu = shown;
        return menu != nullptr;
    });
    return menu;
}

Texts ViewFixture::ContextMenu(QWidget& web, const std::string& element)
{
    QMenu* const menu = OpenContextMenu(web, element);
    Texts items;
    if (!menu)
        return items;
    for (const QAction* item : menu->actions())
        if (!item->isSeparator())
            items.push_back(FromQString(item->text().remove('&')));
    // It is deleted once it has closed.
    const QPointer<QMenu> shown(menu);
    PressKeys({"Escape"});
    WaitUntil([&] { return !shown || !shown->isVisible(); });
    return items;
}

Texts ViewFixture::ContentList()
{
    const QAbstractItemModel& nodes = *Get<QTreeView>("tvContent").model();
    Texts texts;
    for (int row = 0; row < nodes.rowCount(); ++row)
        texts.push_back(FromQString(nodes.index(row, 0).data().toString()));
    return texts;
}

bool ViewFixture::Becomes(const std::string& script, const std::string& value)
{
    return WaitUntil([&] { return Value(script) == value; });
}

} // namespace qb::test
