// The book browser's menus, tool bar and keys.
#include "common/app/AboutForm.h"
#include "common/app/Zov.h"
#include "maker/browser/SidePane.h"
#include "maker/browser/ViewForm.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qb::maker {
namespace {

constexpr int ToolImages = 1006;
constexpr int MenuImages = 1007;
constexpr QSize ToolButtonSize(32, 32);

/// Places in ilMenu.
enum MenuImage { miSave, miBack, miForward, miRefresh = 4, miHome, miFind, miPrint, miOpen, miAbout, miHelp };

} // namespace

void TfrmView::CreateCommands()
{
    AddResourceBitmap(ToolImages, ilTool);
    AddResourceBitmap(MenuImages, ilMenu);
    setMenuBar(Add<QMenuBar>(this, "mmMain"));
    pmFont = Add<QMenu>(this, "pmFont");
    pmBookmark = Add<QMenu>(this, "pmBookmark");

    CreateFileMenu();
    CreateEditMenu();
    CreateToolsMenu();
    CreateHelpMenu();
    CreateToolBar();

    for (QAction* item : {mmContent, mmFullText})
        item->setCheckable(true);
    btnContent->setCheckable(true);
    pnlLeft->OnChange = [this](std::optional<SidePage> page) {
        mmContent->setChecked(page == SidePage::Content);
        btnContent->setChecked(page == SidePage::Content);
        mmFullText->setChecked(page == SidePage::Search);
    };
}

Handler TfrmView::Browsing(BrowserCommand command)
{
    return [this, command = std::move(command)] { WithHourglass(command, *mWeb); };
}

// clang-format off
void TfrmView::CreateFileMenu()
{
    QMenu* menu = AddSubMenu(menuBar(), "mmFile", "&File");
    AddMenuItem(menu, "mmOpen",   "&Open",      [this] { mmOpenClick(); }, {"Ctrl+O"}, ilMenu[miOpen]);
    AddMenuItem(menu, "mmClose",  "&Close",     [this] { CloseBook(); }, {"F4"});
    AddMenuItem(menu, "mmSaveAs", "&Export To", [this] { mmSaveAsClick(); }, {}, ilMenu[miSave]);
    menu->addSeparator();
    AddMenuItem(menu, "mmBack",     "&Back",     Browsing(&TMyWebBrowser::GoBack), {}, ilMenu[miBack]);
    AddMenuItem(menu, "mmForword",  "&Forword",  Browsing(&TMyWebBrowser::GoForward), {}, ilMenu[miForward]);
    AddMenuItem(menu, "mmHomePage", "&Homepage", [this] { ShowHomePage(); }, {}, ilMenu[miHome]);
    AddMenuItem(menu, "mmRefresh",  "&Refresh",  Browsing(&TMyWebBrowser::Refresh), {}, ilMenu[miRefresh]);
    menu->addSeparator();
    AddMenuItem(menu, "mmPageSetup",    "Page &Setup",    Browsing(&TMyWebBrowser::PageSetup));
    AddMenuItem(menu, "mmPrintPreview", "Print Pre&view", Browsing(&TMyWebBrowser::PrintPreview));
    AddMenuItem(menu, "mmPrint", "&Print", Browsing(&TMyWebBrowser::Print), {"Ctrl+P"}, ilMenu[miPrint]);
    menu->addSeparator();
    AddMenuItem(menu, "mmExit", "E&xit", [this] { close(); });
}

void TfrmView::CreateEditMenu()
{
    const auto showing = [this](SidePage page) { return [this, page] { pnlLeft->ShowSidePane(page); }; };

    QMenu* menu = AddSubMenu(menuBar(), "mmEdit", "&Edit");
    mmContent = AddMenuItem(menu, "mmContent", "Content &List", showing(SidePage::Content));
    menu->addSeparator();
    mmSelect = AddMenuItem(menu, "mmSelect", "Select &All", Browsing(&TMyWebBrowser::SelectAllText), {"Ctrl+A"});
    mmCopy = AddMenuItem(menu, "mmCopy", "&Copy", Browsing(&TMyWebBrowser::CopySelection), {"Ctrl+C"});
    AddMenuItem(menu, "mmSearch", "&Find", Browsing(&TMyWebBrowser::ShowFindDialog), {"Ctrl+F"}, ilMenu[miFind]);
    mmFullText = AddMenuItem(menu, "mmFullText", "Full Text &Search", showing(SidePage::Search), {"F3"});
    menu->addSeparator();
    fontMenus_.emplace(*AddSubMenu(menu, "mmFont", "Fo&nt Size"), *pmFont, *mWeb);
    bookmarks_.emplace(*AddSubMenu(menu, "mmBookmark", "Bookmark"), *pmBookmark, *mWeb);
}

void TfrmView::CreateToolsMenu()
{
    QMenu* menu = AddSubMenu(menuBar(), "mmTools", "&Tools");
    AddMenuItem(menu, "mmHistory", "Clear &History",    Browsing(&TMyWebBrowser::ClearHistory));
    AddMenuItem(menu, "mmCashe",   "Clear &Cashe",      Browsing(&TMyWebBrowser::ClearCache));
    AddMenuItem(menu, "mmOptions", "Internet &Options", Browsing(&TMyWebBrowser::ShowInternetOptions));
    menu->addSeparator();
    AddMenuItem(menu, "mmProperties", "&Properties", Browsing(&TMyWebBrowser::ShowProperties));
}

void TfrmView::CreateHelpMenu()
{
    QMenu* menu = AddSubMenu(menuBar(), "mmHelpMe", "&Help");
    AddMenuItem(menu, "mmHelp",  "&Help", OpenHelpFile, {"F1"}, ilMenu[miHelp]);
    AddMenuItem(menu, "mmAbout", "&About Quillbinder", [] { frmAbout->ShowModal(); }, {}, ilMenu[miAbout]);
}
// clang-format on

void TfrmView::CreateToolBar()
{
    auto* tlbTool = Add<QToolBar>(clbrTool, "tlbTool");
    tlbTool->setIconSize({ilTool.Size, ilTool.Size});
    auto* band = new QVBoxLayout(clbrTool);
    band->setContentsMargins({});
    band->addWidget(tlbTool);

    // The images are in the order of the buttons.
    auto add = [&, image = 0](const char* name, const char* hint, Handler onClick) mutable {
        QToolButton* button = AddToolButton(tlbTool, name, hint, ilTool[image++], std::move(onClick));
        button->setMinimumSize(ToolButtonSize);
        return button;
    };
    const auto as = [this](const char* item) {
        return [action = findChild<QAction*>(item)] { action->trigger(); };
    };
    const auto addDropDown = [&](const char* name, const char* hint, QMenu* popup) {
        QToolButton* button = add(name, hint, [] {});
        button->setMenu(popup);
        button->setPopupMode(QToolButton::InstantPopup);
    };

    add("btnBack", "Back", as("mmBack"));
    add("btnForword", "Forword", as("mmForword"));
    add("btnHome", "Homepage", as("mmHomePage"));
    add("btnRefresh", "Refresh", as("mmRefresh"));
    tlbTool->addSeparator();
    addDropDown("btnFont", "Font Size", pmFont);
    add("btnFind", "Search", as("mmSearch"));
    add("btnPrint", "Print", as("mmPrint"));
    addDropDown("btnBookmark", "Bookmark", pmBookmark);
    btnContent = add("btnContent", "Content List", as("mmContent"));
    tlbTool->addSeparator();
    add("btnAbout", "Help", as("mmHelp"));
    add("btnExit", "Exit", as("mmExit"));
}

void TfrmView::AppMessageHook(const QEvent& message, bool& handled)
{
    handled = message.type() == QEvent::Close;
}

void TfrmView::RunAccelerator(OwnCommand command, int textSize, bool& handled)
{
    using enum OwnCommand;
    // A key runs what its menu item runs, and nothing while a book has the item disabled.
    constexpr std::pair<OwnCommand, const char*> Items[] = {
        {Back, "mmBack"},    {Forward, "mmForword"},  {Refresh, "mmRefresh"}, {Find, "mmSearch"},
        {Print, "mmPrint"},  {SelectAll, "mmSelect"}, {Copy, "mmCopy"},       {ZoomIn, "mmFont"},
        {ZoomOut, "mmFont"}, {ZoomReset, "mmFont"},
    };
    const auto found = std::ranges::find(Items, command, &std::pair<OwnCommand, const char*>::first);
    if (found == std::end(Items))
        return;
    QObject* const item = findChild<QObject*>(found->second);
    auto* const action = qobject_cast<QAction*>(item);
    const bool enabled = item->property("enabled").toBool();
    // The welcome page's keys are the browser's own, but for the text size, which the menus show.
    handled = decoder_ || !action || enabled;
    if (handled && enabled)
        action ? action->trigger() : fontMenus_->Choose(textSize);
}

} // namespace qb::maker
