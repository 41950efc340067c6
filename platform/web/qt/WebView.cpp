#include "platform/web/qt/WebView.h"

#include "platform/web/qt/OwnCommands.h"
#include "platform/web/qt/Printing.h"
#include "platform/web/qt/WebPage.h"
#include "platform/web/qt/WebProfile.h"
#include "platform/web/qt/XSelection.h"
#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLineF>
#include <QMenu>
#include <QMimeData>
#include <QNativeGestureEvent>
#include <QQuickWidget>
#include <QTimer>
#include <QTouchEvent>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qb {
namespace {

constexpr std::array ZoomOfTextSize{0.67, 0.8, 1.0, 1.25, 1.5};
constexpr int MiddleTextSize = 2;
constexpr int WheelNotch = 120;
constexpr double PinchStep = 0.25; // of the scale, for a step of the text size
constexpr QSize DefaultWindowSize(800, 600);

QUrl UrlOf(const std::string& address)
{
    // By way of bytes, so that a file's name need not be UTF-8.
    const QByteArray bytes = QByteArray::fromStdString(address);
    return QUrl::fromEncoded(address.starts_with('/') ? "file://" + bytes.toPercentEncoding("/") : bytes);
}

/// Those that the items taken out have left at an end, or beside another.
void DropStraySeparators(QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    QAction* last = nullptr;
    for (QAction* const item : items) {
        if (item->isSeparator() && (!last || last->isSeparator()))
            menu.removeAction(item);
        else
            last = item;
    }
    if (last && last->isSeparator())
        menu.removeAction(last);
}

/// Every control of the process, for the X selection.
std::vector<WebView*> views;

} // namespace

class WebView::EngineView : public QWebEngineView {
public:
    explicit EngineView(WebView& control) : QWebEngineView(&control), control_(control) {}

protected:
    void childEvent(QChildEvent* event) override
    {
        // The engine takes its input in a widget that it may replace.
        if (event->added() && event->child()->isWidgetType())
            event->child()->installEventFilter(this);
        // A drag is still being made.
        if (event->added() && !event->child()->isWidgetType())
            control_.WatchDrag(*event->child());
        QWebEngineView::childEvent(event);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return (receiver->isWidgetType() && control_.TakesInput(*receiver, *event)) ||
               QWebEngineView::eventFilter(receiver, event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // Later, because the host's menu runs a loop, and its commands may destroy the control.
        QTimer::singleShot(0, this, [this, at = event->globalPos()] { control_.OfferContextMenu(at); });
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Files that are dragged in from outside are meant for the window around the control.
        if (!event->source() && event->mimeData()->hasUrls())
            event->ignore();
        else
            QWebEngineView::dragEnterEvent(event);
    }

private:
    WebView& control_;
};

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    (new QVBoxLayout(this))->setContentsMargins({});
    // The engine draws with a widget of this kind. A window that gets its first one late is destroyed and
    // created anew on the screen, so one is there from the start.
    (new QQuickWidget(this))->hide();

    [[maybe_unused]] static const bool guarded = [] {
        GuardXSelection([](const QString& text) {
            return std::ranges::any_of(views, [&](WebView* view) { return view->KeepsSelection(text); });
        });
        return true;
    }();
    views.push_back(this);
}

WebView::~WebView()
{
    std::erase(views, this);
    StopEngine();
}

void WebView::closeEvent(QCloseEvent* event)
{
    if (isWindow())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

WebPage& WebView::Page()
{
    if (!page_) {
        ownProfile_ = WebProfile::Create();
        StartEngine(*ownProfile_);
    }
    return *page_;
}

void WebView::StartEngine(WebProfile& profile)
{
    page_ = std::make_unique<WebPage>(profile, *this);
    view_ = std::make_unique<EngineView>(*this);
    view_->setPage(page_.get());
    if (ZoomOfTextSize.at(textSize_) != 1.0)
        ExecWB(OleCommand::Zoom, textSize_);

    connect(page_.get(), &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                bool cancel = false;
                if (OnNewWindow2)
                    Guarded([&] { OnNewWindow2(cancel); });
                if (!cancel)
                    request.openIn(&OpenWindow(request.requestedGeometry()).Page());
            });
    connect(
        page_.get(), &QWebEnginePage::windowCloseRequested, view_.get(),
        [this] { Guarded([this] { CloseRequested(); }); }, Qt::QueuedConnection);
    connect(
        page_.get(), &QWebEnginePage::printRequested, view_.get(),
        [this] { Guarded([this] { RunCommand(OwnCommand::Print); }); }, Qt::QueuedConnection);

    const bool focused = hasFocus();
    layout()->addWidget(view_.get());
    view_->show();
    setFocusProxy(view_.get());
    if (focused)
        setFocus();
}

void WebView::StopEngine()
{
    view_.reset();
    page_.reset();
    ownProfile_.reset();
}

void WebView::DropCachedPages()
{
    // Clearing the engine's cache would still be under way when the next page loads, and would leave the
    // rest.
    const bool focused = isAncestorOf(window()->focusWidget());
    setFocusProxy(nullptr);
    if (focused)
        setFocus();
    StopEngine();
}

WebView& WebView::OpenWindow(const QRect& wanted)
{
    auto* const window = new WebView;
    Page().Profile().Adopt(window);
    window->setWindowIcon(QWidget::window()->windowIcon());
    window->textSize_ = textSize_;
    window->bans_ = CurrentBans();
    window->StartEngine(Page().Profile());
    window->OnTitleChange = [window](const std::string& title) {
        window->setWindowTitle(ToQString(title.empty() ? window->LocationURL() : title));
    };
    window->resize(wanted.isEmpty() ? DefaultWindowSize : wanted.size());
    window->show();
    return *window;
}

void WebView::OfferContextMenu(QPoint position)
{
    HResult answer = HResult::False;
    if (IDocHostUIHandler* const handler = UIHandler())
        Guarded([&] { answer = handler->ShowContextMenu(position.x(), position.y()); });
    if (answer != HResult::False || !view_ || Forbids(OwnCommand::ContextMenu))
        return;
    QMenu* const menu = view_->createStandardContextMenu();
    for (QAction* const item : menu->actions()) {
        const auto own = OwnItemOf(*page_, *item);
        if (!own)
            continue;
        if (Forbids(own->Command)) {
            menu->removeAction(item);
        } else if (own->Hosted) {
            // As its key does, so that the program's menus and bars keep in step.
            auto* const hosted = new QAction(item->icon(), item->text(), menu);
            hosted->setEnabled(item->isEnabled());
            connect(hosted, &QAction::triggered, this,
                    [this, command = own->Command] { Guarded([&] { Request(command); }); });
            menu->insertAction(item, hosted);
            menu->removeAction(item);
        }
    }
    DropStraySeparators(*menu);
    if (menu->actions().empty())
        return delete menu;
    menu->popup(position);
}

bool WebView::PageForbids(const QWebEnginePage* page, OwnCommand command)
{
    const auto shows = [page](const WebView* view) { return page && view->page_.get() == page; };
    const auto found = std::ranges::find_if(views, shows);
    return found == views.end() || (*found)->Forbids(command);
}

OwnCommands WebView::CurrentBans()
{
    IDocHostUIHandler* const handler = UIHandler();
    return handler ? handler->Bans() : bans_;
}

bool WebView::TakesInput(QObject& receiver, QEvent& event)
{
    bool taken = false;
    Guarded([&] {
        switch (event.type()) {
        case QEvent::ShortcutOverride:
            taken = TakesKeyAhead(static_cast<QKeyEvent&>(event));
            break;
        case QEvent::KeyPress:
            taken = TakesKey(static_cast<QKeyEvent&>(event), static_cast<QWidget&>(receiver));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (const auto command = OwnCommandOfButton(static_cast<QMouseEvent&>(event).button())) {
                taken = true;
                if (event.type() == QEvent::MouseButtonPress)
                    Request(*command);
            }
            break;
        case QEvent::Wheel:
            taken = TakesWheel(static_cast<QWheelEvent&>(event));
            break;
        case QEvent::NativeGesture:
            taken = TakesPinch(static_cast<QNativeGestureEvent&>(event));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            FollowTouch(static_cast<QTouchEvent&>(event));
            break;
        default:
            break;
        }
    });
    return taken;
}

bool WebView::TakesKeyAhead(QKeyEvent& key)
{
    // Offered an edit key ahead of it, the engine makes it a command that it carries out with the next key it
    // gets, whichever that is. So the command is run or refused here, and the key that follows goes no
    // further.
    const auto own = OwnKeyOf(key);
    if (!own || !own->EngineEdits || !RunCommand(own->Command))
        return false;
    keyRunAhead_ = key.keyCombination();
    key.accept();
    return true;
}

bool WebView::TakesKey(const QKeyEvent& key, const QWidget& receiver)
{
    const auto ranAhead = std::exchange(keyRunAhead_, std::nullopt);
    const auto own = OwnKeyOf(key);
    if (!own)
        return false;
    if (own->EngineEdits)
        return ranAhead == key.keyCombination() || RunCommand(own->Command);
    const bool typing = own->Typing && receiver.inputMethodQuery(Qt::ImEnabled).toBool();
    const bool taken = !typing && (own->Command != OwnCommand::Stop || Busy());
    if (taken)
        Request(own->Command);
    return taken;
}

bool WebView::TakesWheel(const QWheelEvent& wheel)
{
    // The engine's own zoom would go by steps of its own.
    if (!wheel.modifiers().testFlag(Qt::ControlModifier))
        return false;
    wheelTurn_ += wheel.angleDelta().y();
    while (std::abs(wheelTurn_) >= WheelNotch) {
        const bool larger = wheelTurn_ > 0;
        wheelTurn_ -= larger ? WheelNotch : -WheelNotch;
        Request(larger ? OwnCommand::ZoomIn : OwnCommand::ZoomOut);
    }
    return true;
}

bool WebView::TakesPinch(const QNativeGestureEvent& pinch)
{
    // The engine would magnify the page by itself, past the text sizes.
    switch (pinch.gestureType()) {
    case Qt::ZoomNativeGesture:
        Pinch(pinch.value());
        return true;
    case Qt::SmartZoomNativeGesture:
        Request(OwnCommand::ZoomReset);
        return true;
    case Qt::EndNativeGesture:
        pinchScale_ = 0;
        return false;
    default:
        return false;
    }
}

void WebView::FollowTouch(const QTouchEvent& touch)
{
    // The engine's own pinch is off. Two fingers that part or close step the text size; the engine still
    // sees them, to scroll.
    const QList<QEventPoint>& points = touch.points();
    const bool two =
        points.size() == 2 && touch.type() != QEvent::TouchEnd && touch.type() != QEvent::TouchCancel;
    const double span = two ? QLineF(points[0].globalPosition(), points[1].globalPosition()).length() : 0;
    if (span > 0 && touchSpan_ > 0)
        Pinch(span / touchSpan_ - 1);
    else
        pinchScale_ = 0;
    touchSpan_ = span;
}

void WebView::Pinch(double scale)
{
    pinchScale_ += scale;
    while (std::abs(pinchScale_) >= PinchStep) {
        const bool larger = pinchScale_ > 0;
        pinchScale_ -= larger ? PinchStep : -PinchStep;
        Request(larger ? OwnCommand::ZoomIn : OwnCommand::ZoomOut);
    }
}

void WebView::Request(OwnCommand command)
{
    if (!OpensDialog(command))
        return void(RunCommand(command));
    QTimer::singleShot(0, this, [this, command] { Guarded([&] { RunCommand(command); }); });
}

bool WebView::RunCommand(OwnCommand command)
{
    if (Forbids(command))
        return true;
    IDocHostUIHandler* const handler = UIHandler();
    return (handler && handler->TranslateAccelerator(command, TextSizeAfter(command)) == HResult::Ok) ||
           RunOwnCommand(command);
}

int WebView::TextSizeAfter(OwnCommand command) const
{
    const int largest = std::ssize(ZoomOfTextSize) - 1;
    switch (command) {
    case OwnCommand::ZoomIn:
        return std::min(textSize_ + 1, largest);
    case OwnCommand::ZoomOut:
        return std::max(textSize_ - 1, 0);
    case OwnCommand::ZoomReset:
        return MiddleTextSize;
    default:
        return textSize_;
    }
}

bool WebView::RunOwnCommand(OwnCommand command)
{
    using enum OwnCommand;
    constexpr std::pair<OwnCommand, void (WebView::*)()> Travels[] = {
        {Back, &WebView::GoBack},
        {Forward, &WebView::GoForward},
        {Refresh, &WebView::Refresh},
        {Stop, &WebView::Stop},
    };
    for (const auto& [travel, call] : Travels) {
        if (travel == command) {
            (this->*call)();
            return true;
        }
    }

    if (command == Find) {
        if (const auto document = Document())
            document->Exec(DocumentCommand::Find);
    } else if (command == Print) {
        ExecWB(OleCommand::Print);
    } else if (command == ZoomIn || command == ZoomOut || command == ZoomReset) {
        ExecWB(OleCommand::Zoom, TextSizeAfter(command));
    } else {
        // Selecting, copying and saving are the engine's.
        return false;
    }
    return true;
}

void WebView::WatchDrag(QObject& child)
{
    // The engine makes the drag, fills it and runs the drag's loop, where this comes first: no other program
    // can have asked for the data by then. A drop into the page itself uses the engine's own copy.
    QMetaObject::invokeMethod(
        this,
        [this, child = QPointer(&child)] {
            auto* const drag = qobject_cast<QDrag*>(child.data());
            if (drag && drag->mimeData() && Forbids(OwnCommand::Copy))
                drag->mimeData()->clear();
        },
        Qt::QueuedConnection);
}

PrintedText WebView::PrintedTextHere()
{
    return Forbids(OwnCommand::Copy) ? PrintedText::Pictured : PrintedText::Kept;
}

bool WebView::KeepsSelection(const QString& text)
{
    if (!page_ || !Forbids(OwnCommand::Copy))
        return false;
    // The engine sets it for the page that has the keyboard, and the text tells even when that has moved on.
    return isAncestorOf(QApplication::focusWidget()) || (!text.isEmpty() && page_->selectedText() == text);
}

void WebView::Navigate(const std::string& address, int flags)
{
    const QUrl url = UrlOf(address);
    if (!url.isValid() || url.isRelative())
        throw EOleError(HResult::Fail);
    WebView& target = flags & NavOpenInNewWindow ? OpenWindow({}) : *this;
    target.Page().Open(url, flags & NavNoHistory);
}

void WebView::GoBack()
{
    if (view_)
        view_->back();
}

void WebView::GoForward()
{
    if (view_)
        view_->forward();
}

void WebView::Refresh()
{
    if (page_)
        page_->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}

void WebView::Stop()
{
    if (page_)
        page_->Halt();
}

bool WebView::Busy() const
{
    return page_ && page_->Busy();
}

std::string WebView::LocationURL() const
{
    return page_ ? page_->Address().toEncoded().toStdString() : std::string();
}

std::shared_ptr<IHtmlDocument> WebView::Document() const
{
    return page_ ? page_->Document() : nullptr;
}

CommandStatus WebView::QueryStatusWB(OleCommand command) const
{
    const bool available = Document() && (command != OleCommand::Copy || page_->hasSelection());
    return available ? CommandStatus::Available : CommandStatus::Supported;
}

void WebView::ExecWB(OleCommand command, std::optional<int> input)
{
    if (command == OleCommand::Zoom && input)
        textSize_ = std::clamp<int>(*input, 0, ZoomOfTextSize.size() - 1);
    if (!page_)
        return;

    switch (command) {
    case OleCommand::Print:
        return ShowPrintDialog(*view_, PrintedTextHere());
    case OleCommand::PrintPreview:
        return ShowPrintPreview(
            *view_, PrintedTextHere(),
            {.Print = !Forbids(OwnCommand::Print), .PageSetup = !Forbids(OwnCommand::PageSetup)});
    case OleCommand::PageSetup:
        return ShowPageSetup(*view_);
    case OleCommand::Properties:
        return ShowPropertiesBox(*view_, page_->Properties());
    case OleCommand::Copy:
        return page_->triggerAction(QWebEnginePage::Copy);
    case OleCommand::SelectAll:
        return page_->triggerAction(QWebEnginePage::SelectAll);
    case OleCommand::Zoom:
        return page_->setZoomFactor(ZoomOfTextSize.at(textSize_));
    }
}

} // namespace qb
