// The main window's menus and toolbar. The order of creation gives the ids of Commands.h.
#include "viewer/Globals.h"
#include "viewer/ViewForm.h"

namespace qb::viewer {
namespace {

struct Row {
    std::optional<ViewText> Text; // none in a separator
    bool Enabled = true;
    bool Checked = false;
};

constexpr Row Separator;

/// Returns the last item, which may be given a submenu.
TMenuItem& AddRows(TMenuItem& menu, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        auto item = row.Text ? NewMenuItem(ViewStrings[*row.Text]) : NewSeparatorItem();
        item->SetEnabled(row.Enabled);
        item->SetChecked(row.Checked);
        menu.Add(std::move(item));
    }
    return menu.GetItem(menu.Count() - 1);
}

void AddFontSizes(TMenuItem& menu)
{
    for (const ViewText size : {vsSmallest, vsSmall, vsMiddle, vsLarger, vsLargest}) {
        TMenuItem& item = AddRows(menu, {{size, true, size == vsMiddle}});
        item.RadioItem = true;
        item.GroupIndex = 1;
    }
}

void AddBookmarkItems(TMenuItem& menu)
{
    AddRows(menu, {{vsAddBookmark}, {vsDeleteBookmarks}, Separator});
    for (int slot = 0; slot < BookmarkSlots::Count; ++slot)
        menu.Add(NewMenuItem(ViewStrings[vsBookmark] + "(&" + std::to_string(slot) + ')'));
}

const char* MainMenuToggleCaption(bool menuVisible)
{
    return menuVisible ? "&Hide Main Menu" : "&Show Main Menu";
}

} // namespace

void TfrmView::BuildMenus()
{
    BuildMainMenu();
    BuildPopupMenus();
    BuildSystemMenu();
    UpdateBookmarkItems();
}

void TfrmView::BuildMainMenu()
{
    TMainMenu& mainMenu = AddMenu<TMainMenu>();

    TMenuItem& file = AddRows(mainMenu.Items, {{vsFile}});
    AddRows(file, {
                      {vsExportTo, switches_.AllowExport},
                      Separator,
                      {vsBack},
                      {vsForward},
                      {vsRefresh},
                      {vsHomePage},
                      Separator,
                      {vsPageSetup, switches_.AllowPageSetup},
                      {vsPrintPreview, switches_.AllowPreview},
                      {vsPrint, switches_.AllowPrint},
                      Separator,
                      {vsExit},
                  });

    TMenuItem& edit = AddRows(mainMenu.Items, {{vsEdit}});
    AddRows(edit, {
                      {vsContentList, switches_.ContentEnabled, switches_.ShowContent},
                      Separator,
                      {vsSelectAll, switches_.AllowSelectAll},
                      {vsCopy, switches_.AllowCopy},
                      {vsFind, switches_.AllowFind},
                      Separator,
                  });
    AddFontSizes(AddRows(edit, {{vsFontSize, switches_.AllowFontSize}}));
    AddBookmarkItems(AddRows(edit, {{vsBookmark, switches_.AllowBookmarks}}));

    TMenuItem& tools = AddRows(mainMenu.Items, {{vsTools}});
    AddRows(tools, {{vsClearHistory}, {vsClearCache}, {vsInternetOptions}, Separator, {vsProperties}});

    TMenuItem& help = AddRows(mainMenu.Items, {{vsHelp}});
    AddRows(help, {{vsAbout}});

    TMenuItem& scroll = AddRows(mainMenu.Items, {{vsScroll, switches_.AllowAutoScroll}});
    scroll.RightJustify = true;
    AddRows(scroll, {{vsScrollOption}, {vsScroll}});

    mainMenu.AttachToForm();
}

void TfrmView::BuildPopupMenus()
{
    bookmarkPopup_ = &AddMenu<TPopupMenu>();
    AddBookmarkItems(bookmarkPopup_->Items);

    fontPopup_ = &AddMenu<TPopupMenu>();
    AddFontSizes(fontPopup_->Items);

    contextPopup_ = &AddMenu<TPopupMenu>();
    AddRows(contextPopup_->Items, {
                                      {vsBack},
                                      {vsForward},
                                      {vsRefresh},
                                      {vsHomePage},
                                      Separator,
                                      {vsSelectAll, switches_.AllowSelectAll},
                                      {vsCopy, switches_.AllowCopy},
                                      {vsFind, switches_.AllowFind},
                                      Separator,
                                      {vsClearHistory},
                                      {vsClearCache},
                                      {vsInternetOptions},
                                      {vsProperties},
                                      Separator,
                                      {vsExit},
                                  });

    contentPopup_ = &AddMenu<TPopupMenu>();
    AddRows(contentPopup_->Items,
            {{vsExportTo, switches_.AllowExport}, Separator, {vsHtmlFiles}, {vsAllFiles}});
}

void TfrmView::BuildSystemMenu()
{
    SystemMenu = &AddMenu<TMenu>();
    // Made before its separator, and so with the lower id, but shown after it.
    auto toggle = NewMenuItem(MainMenuToggleCaption(MenuVisible()));
    toggle->OnClick = [this](TMenuItem& item) { ToggleMainMenu(item); };
    SystemMenu->Items.AddItems(NewSeparatorItem(), std::move(toggle));
}

void TfrmView::ToggleMainMenu(TMenuItem& item)
{
    SetMenuVisible(!MenuVisible());
    item.Caption = MainMenuToggleCaption(MenuVisible());
}

void TfrmView::BuildToolBar()
{
    const auto button = [](bool enabled = true, const std::string& kind = " ") {
        return enabled ? kind : '/' + kind;
    };
    const std::string codes[] = {
        button(), // back
        button(), // forward
        button(), // refresh
        button(), // home page
        button(switches_.AllowFontSize),
        button(switches_.AllowFind),
        button(switches_.AllowPrint),
        button(switches_.AllowBookmarks),
        button(switches_.ContentEnabled, switches_.ShowContent ? "+" : "-"),
        button(), // about
        button(), // exit
    };
    constexpr int FirstImage[] = {0};

    toolBar_ = &InsertControl<TToolBar>();
    toolBar_->AddButtons(codes, FirstImage);
    toolBar_->OnButtonClick = [this](TWinControl&, int id) { DoCommand(id); };
}

} // namespace qb::viewer
