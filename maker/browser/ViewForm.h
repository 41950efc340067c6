// The book browser: the main window in browser mode, and hidden in editor mode. Its members are split by
// subject: ViewForm.cpp (the window and the browser's events), ViewBook.cpp and ViewCommands.cpp.
#pragma once

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/package/Flags.h"
#include "maker/browser/BookmarkMenus.h"
#include "maker/browser/FontMenus.h"
#include "maker/browser/Hourglass.h"
#include "platform/system/Bytes.h"

#include <QMainWindow>
#include <QPointer>

namespace qb::maker {

class SidePane;
class TDecoder;

/// Closing it ends the program. It must outlive every call into it, so destroy it after the loop has ended.
class TfrmView : public QMainWindow {
public:
    TfrmView();
    ~TfrmView() override;

    /// Closes the open book first. A file that does not exist changes nothing.
    void OpenBook(const std::string& fileName);
    /// Shows the welcome page. A search, an export or a prompt that is under way comes to nothing.
    void CloseBook();

    /// The page event of the protocol.
    SharedBytes GetPageStream(const std::string& path);
    /// Posts UM_OPENPARAM: the running loop opens the second of exactly two Arguments as a book.
    void PostOpenParam();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window.
    void CreateClientArea();
    void CreateStatusBar();
    void ConnectBrowser();
    void WMOpenParamView();
    void mWebStatusTextChange(const std::string& text);
    void mWebNewWindow2(bool& cancel) const { cancel = noNewWindow_; }
    void mWebTitleChange(const std::string& title);
    void mWebNavigateComplete2(WebFrame frame, const std::string& address);
    void mWebDocumentComplete(WebFrame frame, const std::string& address);

    // The book.
    void mmOpenClick();
    void mmSaveAsClick();
    void ApplyFlags(BookFlags flags);
    void ShowHomePage();
    void ReleaseBook();

    // The commands.
    void CreateCommands();
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateToolsMenu();
    void CreateHelpMenu();
    void CreateToolBar();
    Handler Browsing(BrowserCommand command);
    void AppMessageHook(const QEvent& message, bool& handled);
    void RunAccelerator(OwnCommand command, int textSize, bool& handled);

    TImageList ilTool{.Size = 24};
    TImageList ilMenu{.Size = 16};
    QWidget* clbrTool = nullptr;
    SidePane* pnlLeft = nullptr;
    TMyWebBrowser* mWeb = nullptr;
    QMenu* pmFont = nullptr;
    QMenu* pmBookmark = nullptr;
    QAction* mmContent = nullptr;
    QAction* mmSelect = nullptr;
    QAction* mmCopy = nullptr;
    QAction* mmFullText = nullptr;
    QToolButton* btnContent = nullptr;
    QLabel* lblDecount = nullptr;
    QLabel* lblCantDec = nullptr;
    QLabel* lblQbkFile = nullptr;
    QLabel* lblExecutable = nullptr;
    QLabel* statusPanel_ = nullptr;
    QLabel* bookPanel_ = nullptr;

    std::optional<FontMenus> fontMenus_;
    std::optional<BookmarkMenus> bookmarks_;

    /// Shared with every call that prompts or processes messages, under which the book may be closed.
    std::shared_ptr<TDecoder> decoder_;
    std::string viewPath_;
    bool viewPathChosen_ = false;
    bool noNewWindow_ = false;
    /// The frame whose navigation completed first since the last finished page.
    std::optional<WebFrame> topFrame_;
};

inline QPointer<TfrmView> frmView;

} // namespace qb::maker
