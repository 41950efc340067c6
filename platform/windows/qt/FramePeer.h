// The Qt side of a FrameWindow: its menu bar above the client area, and its system menu.
#pragma once

#include "platform/windows/NativeMenu.h"
#include "platform/windows/qt/Paced.h"
#include "platform/windows/qt/WindowPeer.h"

class QMenuBar;

namespace qb {

class FramePeer : public WindowPeer {
public:
    explicit FramePeer(const WindowParams& params);

    std::intptr_t HandleByDefault(const Message& message) override;

    void SetMenu(const NativeMenu* menu);
    NativeMenu& SystemMenu();
    void ShowSystemMenu(Point point);
    /// Shares the window between the menu bar and the client area.
    void Arrange();

    QPointer<QWidget> OwnerWidget;
    QPointer<QWidget> ActiveBefore;
    PacedTitle Title{Widget()};

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    FramePeer(const WindowParams& params, QWidget* widget);
    void CreateMenuBar();
    void AnnounceMenu();
    bool HasMenuBar() const;

    QMenuBar* menuBar_ = nullptr;
    std::optional<NativeMenu> systemMenu_;
};

/// For a toolbar or status bar, whose context menu is the system menu of its frame.
class BarPeer : public WindowPeer {
public:
    using WindowPeer::WindowPeer;

    std::intptr_t HandleNatively(const Message& message) override;
    std::intptr_t HandleByDefault(const Message& message) override;
};

} // namespace qb
