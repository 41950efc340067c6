#include "common/app/Components.h"
#include "maker/MainForm.h"
#include "maker/ProjectView.h"

#include <QBoxLayout>
#include <QMenuBar>

namespace qb::maker {
namespace {

constexpr int ToolbarImages = 1001;
constexpr int MenuImages = 1005;
constexpr int NoImage = -1;

} // namespace

/// An item of a menu. One without a name is a separator, and one without a handler a sub-menu.
struct TfrmMain::Command {
    const char* Name = nullptr;
    const char* Caption = "";
    void (TfrmMain::*Click)() = nullptr;
    const char* Shortcut = "";
    int Image = NoImage;
    Needs Condition = Needs::Nothing;
};

// clang-format off
void TfrmMain::CreateMainMenu()
{
    using enum Needs;
    AddResourceBitmap(MenuImages, ilMenu);
    setMenuBar(Add<QMenuBar>(this, "MainMenu"));

    AddCommands(AddSubMenu(menuBar(), "mmProject", "&Project"), {
        {"mmNew",      "&New Project",          &TfrmMain::btnNewClick,     "Ctrl+N"},
        {"mmOpen",     "&Add Files To Project", &TfrmMain::btnOpenClick,    "Ins",    2},
        {},
        {"mmHomePage", "&HomePage",             &TfrmMain::pmHomePageClick, "F6"},
        {"mmCreate",   "&Compile",              &TfrmMain::btnCreateClick,  "F7"},
        {"mmRun",      "&Run",                  &TfrmMain::btnRunClick,     "F8"},
        {},
        {"mmOption",   "&Option",               &TfrmMain::btnOptionClick,  "Ctrl+O", 1},
        {"mmRecent",   "R&ecent",               nullptr,                    "",       0},
        {},
        {"mmExit",     "E&xit",                 &TfrmMain::btnExitClick}});

    QMenu* mmEdit = AddSubMenu(menuBar(), "mmEdit", "&Edit");
    On(mmEdit, &QMenu::aboutToShow, [this] { mmEditClick(); });
    AddCommands(mmEdit, {
        {"mmMoveUp",       "Move &Up",               &TfrmMain::pmMoveUpClick,       "Ctrl+U",    4,       RoomAbove},
        {"mmMoveDown",     "Move &Down",             &TfrmMain::pmMoveDownClick,     "Ctrl+D",    5,       RoomBelow},
        {"mmMoveTop",      "Move &Top",              &TfrmMain::pmMovetopClick,      "Ctrl+T",    6,       RoomAbove},
        {"mmMoveBottom",   "Move &Bottom",           &TfrmMain::pmMoveBottomClick,   "Ctrl+B",    7,       RoomBelow},
        {},
        {"mmSelect",       "Select &All",            &TfrmMain::mmSelectClick,       "Ctrl+A",    NoImage, Items},
        {"mmInvertSelect", "In&vert Select",         &TfrmMain::pmInvertSelectClick, "",          NoImage, Items},
        {},
        {"mmFind",         "&Find",                  &TfrmMain::mmFindClick,         "F3",        NoImage, Items},
        {"mmDelete",       "De&lete",                &TfrmMain::pmDeleteClick,       "",          NoImage, Selection},
        {"mmClear",        "&Clear",                 &TfrmMain::btnNewClick,         "Shift+Del", NoImage, Items},
        {},
        {"mmEditTitle",    "Ed&it Title",            &TfrmMain::mmEditTitleClick,    "F2",        NoImage, HtmlPage},
        {"mmShellEdit",    "She&ll Edit",            &TfrmMain::pmShellEditClick,    "",          NoImage, Selection},
        {},
        {"mmLimitPage",    "Li&mit This Page",       &TfrmMain::pmEncryptClick,      "",          NoImage, Selection},
        {"mmClearPage",    "Clear &Page Limitation", &TfrmMain::pmClearEncClick,     "",          NoImage, Selection}});

    AddCommands(AddSubMenu(menuBar(), "mmTool", "&Tools"), {
        {"mmHtmlToText", "&HTML To Text",          &TfrmMain::mmHtmlToTextClick},
        {"mmQbkViewer",  "QBK &Browser",           &TfrmMain::mmQbkViewerClick, "F12"},
        {},
        {"mmInfo",       "Display &Information",   &TfrmMain::mmInfoClick,      "", 9},
        {"mmExec",       "Convert To &Executable", &TfrmMain::mmExecClick},
        {"mmDecompile",  "&DeCompile",             &TfrmMain::mmDecompileClick},
        {},
        {"mmLang",       "&Language"}});

    QMenu* mmView = AddSubMenu(menuBar(), "mmView", "&View");
    AddCommands(mmView, {
        {"mmToolbar", "Show &Toolbar",   &TfrmMain::mmToolbarClick, "F9"},
        {"mmStatus",  "Show &Statusbar", &TfrmMain::mmStatusClick,  "F10"}});
    for (QAction* item : mmView->actions()) {
        item->setCheckable(true);
        item->setChecked(true);
    }

    AddCommands(AddSubMenu(menuBar(), "mmHelpMe", "&Help"), {
        {"mmUpdate", "Check For &Update",   &TfrmMain::mmUpdateClick, "",   8},
        {"mmOnLine", "Qui&llbinder Online", &TfrmMain::mmOnLineClick},
        {"mmHelp",   "&Help",               &TfrmMain::btnHelpClick,  "F1", 3},
        {},
        {"mmAbout",  "&About Quillbinder",  &TfrmMain::mmAboutClick}});
}

void TfrmMain::CreatePopupMenu()
{
    using enum Needs;
    pmFile = Add<QMenu>(this, "pmFile");
    On(pmFile, &QMenu::aboutToShow, [this] { pmFilePopup(); });
    AddCommands(pmFile, {
        {"pmNew",          "&New Project",          &TfrmMain::btnNewClick},
        {"pmAddFiles",     "Add Files To &Project", &TfrmMain::btnOpenClick,        "", 2},
        {"pmHomePage",     "&HomePage",             &TfrmMain::pmHomePageClick,     "", NoImage, HtmlPage},
        {},
        {"pmMoveUp",       "Move &Up",              &TfrmMain::pmMoveUpClick,       "", 4,       RoomAbove},
        {"pmMoveDown",     "Move &Down",            &TfrmMain::pmMoveDownClick,     "", 5,       RoomBelow},
        {"pmMovetop",      "Move &Top",             &TfrmMain::pmMovetopClick,      "", 6,       RoomAbove},
        {"pmMoveBottom",   "Move &Bottom",          &TfrmMain::pmMoveBottomClick,   "", 7,       RoomBelow},
        {},
        {"pmSelect",       "Select &All",           &TfrmMain::mmSelectClick,       "", NoImage, Items},
        {"pmInvertSelect", "In&vert Select",        &TfrmMain::pmInvertSelectClick, "", NoImage, Items},
        {},
        {"pmFind",         "&Find",                 &TfrmMain::mmFindClick,         "", NoImage, Items},
        {"pmDelete",       "De&lete",               &TfrmMain::pmDeleteClick,       "", NoImage, Selection},
        {"pmClear",        "&Clear",                &TfrmMain::btnNewClick,         "", NoImage, Items},
        {},
        {"pmEditTitle",    "Ed&it Title",           &TfrmMain::mmEditTitleClick,    "", NoImage, HtmlPage},
        {"pmShellEdit",    "Sh&ell Edit",           &TfrmMain::pmShellEditClick,    "", NoImage, Selection},
        {},
        {"pmEncrypt",      "Li&mit This Page",      &TfrmMain::pmEncryptClick,      "", NoImage, Selection},
        {"pmClearEnc",     "Clea&r Page Limit",     &TfrmMain::pmClearEncClick,     "", NoImage, Selection}});
}
// clang-format on

QWidget* TfrmMain::CreateToolBar(QWidget* parent)
{
    struct Button {
        const char* Name;
        const char* Caption; // none for a separator
        const char* Hint;
        void (TfrmMain::*Click)();
    };
    // The buttons take the images in order.
    static constexpr Button Buttons[] = {
        {"btnNew", "New", "New Project", &TfrmMain::btnNewClick},
        {"btnOpen", "Add", "Add Files to Project", &TfrmMain::btnOpenClick},
        {"btn3"},
        {"btnHome", "HomePage", "Set Select Homepage", &TfrmMain::pmHomePageClick},
        {"btnCreate", "Compile", "Compile Project", &TfrmMain::btnCreateClick},
        {"btnRun", "Run", "Run", &TfrmMain::btnRunClick},
        {"btn8"},
        {"btnOption", "Option", "Option", &TfrmMain::btnOptionClick},
        {"btnHelp", "Help", "Help", &TfrmMain::btnHelpClick},
        {"btn9"},
        {"btnExit", "Exit", "Exit", &TfrmMain::btnExitClick},
    };

    TImageList ilToolbar{.Size = 32};
    AddResourceBitmap(ToolbarImages, ilToolbar);
    auto* coolBar = Add<QWidget>(parent, "clbr");
    auto* tlbToolBar = Add<QToolBar>(coolBar, "tlbToolBar");
    tlbToolBar->setIconSize({ilToolbar.Size, ilToolbar.Size});
    tlbToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* band = new QVBoxLayout(coolBar);
    band->setContentsMargins({});
    band->addWidget(tlbToolBar);

    int image = 0;
    for (const Button& design : Buttons) {
        if (!design.Caption) {
            tlbToolBar->addSeparator()->setObjectName(design.Name);
            continue;
        }
        QToolButton* button = AddToolButton(tlbToolBar, design.Name, design.Hint, ilToolbar[image++],
                                            [this, click = design.Click] { (this->*click)(); });
        button->setText(design.Caption);
        button->setMinimumSize(60, 52);
    }
    return coolBar;
}

void TfrmMain::AddCommands(QMenu* menu, std::initializer_list<Command> commands)
{
    for (const Command& command : commands) {
        if (!command.Name) {
            menu->addSeparator();
        } else if (!command.Click) {
            AddSubMenu(menu, command.Name, command.Caption)->setIcon(ilMenu[command.Image]);
        } else {
            QAction* item = AddMenuItem(
                menu, command.Name, command.Caption, [this, click = command.Click] { (this->*click)(); },
                QKeySequence(command.Shortcut), ilMenu[command.Image]);
            if (command.Condition != Needs::Nothing)
                conditionalItems_.emplace_back(item, command.Condition);
        }
    }
}

bool TfrmMain::Has(Needs needs) const
{
    const auto selected = lvFile->Selected();
    switch (needs) {
    case Needs::Items:
        return Project().ItemCount() > 0;
    case Needs::Selection:
        return selected.has_value();
    case Needs::HtmlPage:
        return IsHtmlSelected();
    case Needs::RoomAbove:
        return selected && *selected > 0;
    case Needs::RoomBelow:
        return selected && *selected < Project().ItemCount() - 1;
    default:
        return true;
    }
}

void TfrmMain::EnableItemsOf(const QMenu* menu)
{
    for (const auto& [item, needs] : conditionalItems_)
        if (item->parent() == menu)
            item->setEnabled(Has(needs));
}

namespace {

/// Without a mark the item shows no empty box either, since a click does not toggle it.
void ShowCheckMark(QAction& item, bool on)
{
    item.setCheckable(on);
    item.setChecked(on);
}

} // namespace

void TfrmMain::mmEditClick()
{
    EnableItemsOf(&The<QMenu>("mmEdit"));
    ShowCheckMark(The<QAction>("mmLimitPage"), SelectedEntry() && SelectedEntry()->Limited);
}

void TfrmMain::pmFilePopup()
{
    EnableItemsOf(pmFile);
    ShowCheckMark(The<QAction>("pmEncrypt"), IsHtmlSelected() && SelectedEntry()->Limited);
}

void TfrmMain::EnableHomePage(bool on)
{
    The<QToolButton>("btnHome").setEnabled(on);
    The<QAction>("mmHomePage").setEnabled(on);
}

void TfrmMain::EnableCompile(bool on)
{
    The<QToolButton>("btnCreate").setEnabled(on);
    The<QAction>("mmCreate").setEnabled(on);
}

void TfrmMain::EnableRun(bool on)
{
    The<QToolButton>("btnRun").setEnabled(on);
    The<QAction>("mmRun").setEnabled(on);
}

void TfrmMain::EnableUI(bool on)
{
    // The bar as a whole too, so that selecting a page meanwhile does not bring a button back.
    clbr->setEnabled(on);
    for (QToolButton* button : clbr->findChildren<QToolButton*>())
        button->setEnabled(on);
    pmFile->setEnabled(on);
    for (QAction* topMenu : menuBar()->actions())
        topMenu->setEnabled(on);
}

} // namespace qb::maker
