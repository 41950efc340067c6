// The web control as a widget. The engine is started by the first navigation.
#pragma once

#include "platform/web/WebBrowser.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QWebEnginePage;
class QNativeGestureEvent;
class QTouchEvent;
class QWheelEvent;

namespace qb {

class WebPage;
class WebProfile;
enum class PrintedText;

/// The addresses in these are percent-encoded, with query and fragment.
struct WebEvents {
    /// The address of the link under the mouse, or an empty text.
    std::function<void(const std::string& text)> OnStatusTextChange;
    /// Empty for a page without a title.
    std::function<void(const std::string& title)> OnTitleChange;
    std::function<void(WebFrame frame, const std::string& address, bool& cancel)> OnBeforeNavigate2;
    /// Unless it is cancelled, the page gets a plain browser window.
    std::function<void(bool& cancel)> OnNewWindow2;
    std::function<void(WebFrame frame, const std::string& address)> OnNavigateComplete2;
    std::function<void(WebFrame frame, const std::string& address)> OnDocumentComplete;
};

class WebView : public QWidget, public IWebBrowser2, public WebEvents {
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void Navigate(const std::string& address, int flags) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    bool Busy() const override;
    std::string LocationURL() const override;
    std::shared_ptr<IHtmlDocument> Document() const override;
    CommandStatus QueryStatusWB(OleCommand command) const override;
    void ExecWB(OleCommand command, std::optional<int> input = {}) override;

    /// Starts afresh, for when the same addresses are about to mean other files: the page shown, the cache,
    /// the pages' storage, the travel list, waiting requests and the windows that pages opened all go. The
    /// text size stays.
    void DropCachedPages();

    /// From 0, the smallest, to 4; it lasts across pages.
    int TextSize() const { return textSize_; }

    /// Whether the control that shows the page may not do this by itself; true for a page of none.
    static bool PageForbids(const QWebEnginePage* page, OwnCommand command);

protected:
    /// Who decides on the context menu; without one the engine shows its own.
    virtual IDocHostUIHandler* UIHandler() { return nullptr; }
    /// A page's script has asked to close its window.
    virtual void CloseRequested() { close(); }
    /// Only a window that a page opened may be closed: a control inside a host's window is not the
    /// page's to take away.
    void closeEvent(QCloseEvent* event) override;

private:
    class EngineView;

    WebPage& Page();
    void StartEngine(WebProfile& profile);
    void StopEngine();
    void OfferContextMenu(QPoint position);
    /// The host's, or else those that this window was given when a page opened it.
    OwnCommands CurrentBans();
    bool Forbids(OwnCommand command) { return CurrentBans().Has(command); }
    /// For the engine's widget, before the engine. True when the input goes no further: the window's
    /// shortcuts then do not see it either, and a key runs its command once.
    bool TakesInput(QObject& receiver, QEvent& event);
    bool TakesKey(const QKeyEvent& key, const QWidget& receiver);
    bool TakesKeyAhead(QKeyEvent& key);
    bool TakesWheel(const QWheelEvent& wheel);
    bool TakesPinch(const QNativeGestureEvent& pinch);
    void FollowTouch(const QTouchEvent& touch);
    /// By this part of the scale, toward the next text size.
    void Pinch(double scale);
    /// Now or later, as OpensDialog says.
    void Request(OwnCommand command);
    /// As the host allows; false when it is left to the engine.
    bool RunCommand(OwnCommand command);
    bool RunOwnCommand(OwnCommand command);
    /// The size that a zoom leads to, or else the present one.
    int TextSizeAfter(OwnCommand command) const;
    /// A drag that the engine starts, as one of the view's children, carries nothing out of a page whose text
    /// may not be copied.
    void WatchDrag(QObject& child);
    /// Whether a text that has just become the X selection came from here, where it may not be copied.
    bool KeepsSelection(const QString& text);
    PrintedText PrintedTextHere();
    /// An empty browser window that shares this control's cache and cookies.
    WebView& OpenWindow(const QRect& wanted);

    std::unique_ptr<WebProfile> ownProfile_; // a window that a page opened uses its opener's
    std::unique_ptr<WebPage> page_;
    std::unique_ptr<EngineView> view_;
    int textSize_ = 2;
    OwnCommands bans_;                           // of a window that a page opened
    std::optional<QKeyCombination> keyRunAhead_; // whose command ran before the key came
    int wheelTurn_ = 0;                          // with Ctrl held, toward the next text size
    double pinchScale_ = 0;                      // toward the next text size
    double touchSpan_ = 0;                       // between two fingers on a touchscreen, when last seen
};

} // namespace qb
