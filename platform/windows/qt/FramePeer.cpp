#include "platform/windows/qt/FramePeer.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtWindow.h"
#include "platform/windows/qt/TopMost.h"

#include <QContextMenuEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSessionManager>
#include <QShortcut>

namespace qb {
namespace {

/// Puts the entries that follow a menu bar's separator at its right end.
class SplitBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DrawMenuBarSeparator ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

constexpr int IdOf(SystemCommand command)
{
    return static_cast<int>(command);
}

} // namespace

FramePeer::FramePeer(const WindowParams& params) : FramePeer(params, new QWidget) {}

FramePeer::FramePeer(const WindowParams& params, QWidget* widget)
    : WindowPeer(params, widget, new QWidget(widget))
{
    const auto openSystemMenu = [this] {
        Guarded([&] { ShowSystemMenu(FromQt(Widget().mapToGlobal(QPoint()))); });
    };
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), widget, this, openSystemMenu);
    // Many window managers keep Alt+Space for themselves, and a window may have no bar to click on.
    new QShortcut(QKeySequence(Qt::Key_F10), widget, this, [this, openSystemMenu] {
        if (!HasMenuBar())
            openSystemMenu();
    });

    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        Guarded([&] {
            if (Owner().Send(MessageId::QueryEndSession) == 0)
                session.cancel();
        });
    });
}

std::intptr_t FramePeer::HandleByDefault(const Message& message)
{
    if (message.Msg != MessageId::SysCommand)
        return WindowPeer::HandleByDefault(message);

    switch (message.WParam) {
    case IdOf(SystemCommand::Minimize):
        Widget().showMinimized();
        break;
    case IdOf(SystemCommand::Maximize):
        Widget().showMaximized();
        break;
    case IdOf(SystemCommand::Restore):
        Widget().showNormal();
        break;
    case IdOf(SystemCommand::Close):
        Owner().Post(MessageId::Close);
        break;
    default:
        break;
    }
    return 0;
}

bool FramePeer::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver == menuBar_) {
        if (event->type() != QEvent::ContextMenu)
            return false;
        Guarded([&] { ShowSystemMenu(FromQt(static_cast<QContextMenuEvent*>(event)->globalPos())); });
        return true;
    }
    if (receiver == &Widget() && event->type() == QEvent::Resize)
        Guarded([&] { Arrange(); });
    if (receiver == &Widget())
        YieldToModalDialogs(Widget(), *event);
    // Some window managers show a close box on every window.
    if (event->type() == QEvent::Close && !Style.Has(WindowStyle::SystemMenu)) {
        event->ignore();
        return true;
    }
    return WindowPeer::eventFilter(receiver, event);
}

bool FramePeer::HasMenuBar() const
{
    return menuBar_ && !menuBar_->isHidden();
}

void FramePeer::Arrange()
{
    QRect rest = Widget().rect();
    if (HasMenuBar()) {
        rest.setTop(menuBar_->heightForWidth(rest.width()));
        menuBar_->setGeometry(0, 0, rest.width(), rest.top());
    }
    Client().setGeometry(rest);
    ReportSize();
}

void FramePeer::CreateMenuBar()
{
    // The bar belongs in the window, and asking the desktop for its global one would slow the start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    menuBar_ = new QMenuBar(&Widget());
    auto* style = new SplitBarStyle;
    style->setParent(menuBar_);
    menuBar_->setStyle(style);
    menuBar_->installEventFilter(this);
    connect(menuBar_, &QMenuBar::triggered, this,
            [this](const QAction* action) { Owner().Post(MessageId::Command, action->data().toInt()); });
}

void FramePeer::SetMenu(const NativeMenu* menu)
{
    if (!menuBar_ && !menu)
        return;
    if (!menuBar_)
        CreateMenuBar();
    menuBar_->clear();
    for (QAction* action : menu ? menu->Native().actions() : QList<QAction*>()) {
        menuBar_->addAction(action);
        if (const QMenu* submenu = action->menu())
            connect(submenu, &QMenu::aboutToShow, this, &FramePeer::AnnounceMenu, Qt::UniqueConnection);
    }
    menuBar_->setVisible(menu != nullptr);
    Arrange();
}

void FramePeer::AnnounceMenu()
{
    Guarded([&] { Owner().Send(MessageId::InitMenu); });
}

NativeMenu& FramePeer::SystemMenu()
{
    if (systemMenu_)
        return *systemMenu_;

    NativeMenu& menu = systemMenu_.emplace();
    menu.Native().setObjectName("SystemMenu");
    if (Style.Has(WindowStyle::MinimizeBox) || Style.Has(WindowStyle::MaximizeBox))
        menu.Append({IdOf(SystemCommand::Restore), "&Restore"});
    if (Style.Has(WindowStyle::MinimizeBox))
        menu.Append({IdOf(SystemCommand::Minimize), "Mi&nimize"});
    if (Style.Has(WindowStyle::MaximizeBox))
        menu.Append({IdOf(SystemCommand::Maximize), "Ma&ximize"});
    menu.Append({.Id = IdOf(SystemCommand::Close), .Caption = "&Close", .Break = true});
    return menu;
}

void FramePeer::ShowSystemMenu(Point point)
{
    if (!Style.Has(WindowStyle::SystemMenu))
        return;
    NativeMenu& menu = SystemMenu();
    menu.SetEnabled(IdOf(SystemCommand::Restore), Widget().isMaximized());
    menu.SetEnabled(IdOf(SystemCommand::Maximize), !Widget().isMaximized());
    AnnounceMenu();
    menu.Track(Owner(), point, MessageId::SysCommand);
}

std::intptr_t BarPeer::HandleNatively(const Message& message)
{
    return message.Msg == MessageId::ContextMenu ? HandleByDefault(message)
                                                 : WindowPeer::HandleNatively(message);
}

std::intptr_t BarPeer::HandleByDefault(const Message& message)
{
    if (message.Msg != MessageId::ContextMenu)
        return WindowPeer::HandleByDefault(message);
    const Window* top = WindowAround(Widget().window());
    if (auto* frame = top ? dynamic_cast<FramePeer*>(&top->Peer()) : nullptr)
        frame->ShowSystemMenu(UnpackPoint(message.LParam));
    return 0;
}

} // namespace qb
