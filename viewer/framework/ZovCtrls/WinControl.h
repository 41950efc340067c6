// The base of every window of the viewer. It ties a native window, made on first need, to an object, turns
// the window's messages into events, and owns and lays out its children.
#pragma once

#include "platform/windows/Window.h"
#include "viewer/framework/ZovCtrls/Events.h"

#include <vector>

namespace qb::viewer {

class TMenu;

using TCreateParams = WindowParams;

/// What stays free below every top-aligned control, besides its parent's spacing.
constexpr int GapBelowTopAligned = 3;

class TWinControl {
public:
    /// A control with a parent is made by the parent's InsertControl.
    explicit TWinControl(TWinControl* parent);
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;
    virtual ~TWinControl();

    // The tree of controls.

    /// Creates a child, which this control owns: `TButton& btnOk = InsertControl<TButton>();`
    template <std::derived_from<TWinControl> Control, typename... Args>
    Control& InsertControl(Args&&... args)
    {
        auto child = std::make_unique<Control>(this, std::forward<Args>(args)...);
        return static_cast<Control&>(*controls_.emplace_back(std::move(child)));
    }

    /// Creates a menu, which this control owns.
    template <std::derived_from<TMenu> Menu>
    Menu& AddMenu()
    {
        return static_cast<Menu&>(KeepMenu(std::make_unique<Menu>(*this)));
    }

    /// Frees a child. None of the child's handlers may be running.
    void RemoveControl(const TWinControl& child);
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TWinControl& GetControl(int index) const { return *controls_.at(index); }
    /// The nearest form from this control upwards, or else the topmost control.
    TWinControl& GetParentForm();
    Window* GetParentHandle() const { return Parent ? Parent->Handle() : nullptr; }
    Window* GetFormParentHandle() { return GetParentForm().GetParentHandle(); }

    // The window.

    /// Null until something has needed it.
    Window* Handle() const { return handle_; }
    virtual void HandleNeeded();
    /// Also creates the windows of all controls below.
    virtual void Show();
    void Hide();
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    void Refresh();
    void SetFocus();
    /// Hands the window a message at once, if there is a window.
    std::intptr_t Perform(MessageId msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

    // Geometry, in the parent's client area or on the screen.

    const Rect& BoundsRect() const { return bounds_; }
    int GetLeft() const { return bounds_.Left; }
    int GetTop() const { return bounds_.Top; }
    int GetWidth() const { return bounds_.Width(); }
    int GetHeight() const { return bounds_.Height(); }
    // These four ignore a value below 1.
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);
    void SetBoundsRect(const Rect& bounds);
    Rect GetClientRect() const;
    Point ScreenToClient(Point point) const;
    Point ClientToScreen(Point point) const;
    /// The least size at which the caption is shown whole. A caption that wraps does so at `wrapWidth`.
    virtual Size SizeForCaption(int wrapWidth = 0) const;

    // Layout.

    TAlign Align() const { return align_; }
    virtual void SetAlign(TAlign value);
    void Realign();
    /// Lays out the children of `control`, under this control's lock.
    void AlignControls(TWinControl* control);
    void DisableAlign();
    void EnableAlign();

    // Appearance.

    WindowStyles Style() const { return style_; }
    void SetStyle(WindowStyles style);
    void AddStyle(WindowStyles bits) { SetStyle(style_ | bits); }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string text);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    virtual std::string GetHint() { return hint_; }
    virtual void SetHint(std::string text) { hint_ = std::move(text); }

    TWinControl* const Parent;
    /// Names the window for tests and assistive tools, in place of WindowClassName.
    std::string Name;
    qb::Font Font{.Name = "MS Sans Serif"};
    TColor Color = 0;
    /// The margin at the client area's edge and around each aligned child.
    int Spacing = 1;
    /// While it is off, the control's command notifications are dropped.
    bool Enabled = true;

    TNotifyEvent OnChange, OnClick, OnEnter, OnExit, OnResize;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    THitTestEvent OnNCHitTest;
    /// With the screen point, or -1, -1 for a request from the keyboard.
    TContextMenuEvent OnContextMenu;
    /// A command that comes from no control: a menu's.
    TCommandEvent OnMenuCommand;

protected:
    // Making and unmaking the window.
    virtual void CreateHandle();
    virtual void CreateParams(TCreateParams& params);
    /// Links the window that a descendant has put into Handle.
    virtual void CreateWnd(const TCreateParams& params);
    virtual void CreateChildHandles();
    virtual void DestroyHandle();
    virtual void DestroyWnd();
    virtual void UpdateBounds();

    /// Makes `window` the Handle, and owns it.
    void SetHandle(std::unique_ptr<Window> window);
    /// Makes a window that belongs to someone else the Handle, until DestroyWnd.
    void SetHandle(Window& window) { handle_ = &window; }
    /// Puts StdWndProc in place of the window's procedure, which is kept in OldWndProc.
    void Subclass() { OldWndProc = handle_->SetProcedure(StdWndProc); }
    /// Sets the property by which StdWndProc gets from the window to this object.
    void LinkWindow();

    template <std::derived_from<Window> Native>
    Native* HandleAs() const
    {
        return static_cast<Native*>(handle_);
    }

    // Messages.
    static std::intptr_t StdWndProc(Window& window, MessageId msg, std::uintptr_t wParam,
                                    std::intptr_t lParam);
    virtual void WndProc(TMessage& msg);
    /// Passes a message that has no result yet on to the native control.
    void Dispatch(TMessage& msg);
    /// The same, to the default procedure.
    void DefaultHandler(TMessage& msg);

    virtual void WMActivate(TMessage& msg) { DefaultHandler(msg); }
    virtual void WMChar(TMessage& msg);
    virtual void WMCommand(TMessage& msg);
    virtual void WMContextMenu(TMessage& msg);
    virtual void WMEraseBkgnd(TMessage& msg) { Dispatch(msg); }
    virtual void WMKeyDown(TMessage& msg);
    virtual void WMKeyUp(TMessage& msg);
    virtual void WMLButtonDblClk(TMessage& msg) { DoMouseDown(msg, TMouseButton::Left, {TShift::Double}); }
    virtual void WMLButtonDown(TMessage& msg) { DoMouseDown(msg, TMouseButton::Left, {}); }
    virtual void WMLButtonUp(TMessage& msg) { DoMouseUp(msg, TMouseButton::Left, {}); }
    virtual void WMMouseMove(TMessage& msg);
    virtual void WMNCHitTest(TMessage& msg);
    virtual void WMNotify(TMessage& msg);
    virtual void WMPaint(TMessage& msg) { Dispatch(msg); }
    virtual void WMRButtonDblClk(TMessage& msg) { DoMouseDown(msg, TMouseButton::Right, {TShift::Double}); }
    virtual void WMRButtonDown(TMessage& msg) { DoMouseDown(msg, TMouseButton::Right, {}); }
    virtual void WMRButtonUp(TMessage& msg) { DoMouseUp(msg, TMouseButton::Right, {}); }
    virtual void WMSetCursor(TMessage& msg);
    virtual void WMSize(TMessage& msg);

    // Events.
    virtual void Change() { Fire(OnChange, *this); }
    virtual void Click() { Fire(OnClick, *this); }
    virtual void DoEnter() { Fire(OnEnter, *this); }
    virtual void DoExit() { Fire(OnExit, *this); }
    virtual void Resize() { Fire(OnResize, *this); }
    // These three return whether the key was swallowed.
    virtual bool DoKeyDown(TMessage& msg) { return FireKeyEvent(OnKeyDown, msg); }
    virtual bool DoKeyUp(TMessage& msg) { return FireKeyEvent(OnKeyUp, msg); }
    virtual bool DoKeyPress(TMessage& msg);
    virtual void DoMouseDown(TMessage& msg, TMouseButton button, TShiftState extraShift);
    virtual void DoMouseUp(TMessage& msg, TMouseButton button, TShiftState extraShift);

    std::string WindowClassName;
    WindowProc OldWndProc = nullptr;
    bool ApplyFont = true;
    bool visible_ = true;

private:
    static TWinControl* LinkedControl(const Window* window);
    TMenu& KeepMenu(std::unique_ptr<TMenu> menu);
    bool FireKeyEvent(const TKeyEvent& event, TMessage& msg);
    void PlaceChild(TWinControl& child, const Rect& bounds);

    bool handleCreated_ = false;
    bool boundsHeldBack_ = false;
    TAlign align_ = TAlign::None;
    TCursor cursor_ = TCursor::Arrow;
    int alignLock_ = 0;
    WindowStyles style_;
    Rect bounds_;
    std::string caption_;
    std::string hint_;

    std::unique_ptr<Window> ownWindow_;
    Window* handle_ = nullptr;
    std::vector<std::unique_ptr<TWinControl>> controls_;
    std::vector<std::unique_ptr<TMenu>> menus_;
};

} // namespace qb::viewer
