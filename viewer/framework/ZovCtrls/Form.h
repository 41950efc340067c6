// The framework's top-level window, with its menu bar, its rules for closing and its modal loop.
#pragma once

#include "viewer/framework/ZovCtrls/WinControl.h"

namespace qb {
class FrameWindow;
class NativeMenu;
} // namespace qb

namespace qb::viewer {

constexpr int ProgramIconResource = 100;

constexpr WindowStyles OverlappedWindowStyle{WindowStyle::Caption, WindowStyle::SystemMenu,
                                             WindowStyle::SizingFrame, WindowStyle::MinimizeBox,
                                             WindowStyle::MaximizeBox};

/// The height that the program sets counts from below the caption: it grows by the caption's height when the
/// window is created.
class TForm : public TWinControl {
public:
    explicit TForm(TWinControl* parent);
    ~TForm() override;

    void Show() override;
    /// Shows the form and handles messages until it has a modal result, which is mrCancel if the form is
    /// closed or the application ends. A handler's error ends the loop too, and goes on to the caller.
    int ShowModal();
    /// As the close box does: destroys the main form, and as a rule only hides another.
    void Close();
    /// Destroys the window at once. The object stays valid until the application's own loop has come round.
    void Release();
    bool IsDestroyed() const { return destroyed_; }

    bool Modal() const { return modal_; }
    bool IsMainForm() const;
    void CenterOnScreen();

    NativeMenu* MenuHandle() const { return menuHandle_; }
    void SetMenuHandle(NativeMenu* menu);
    bool MenuVisible() const { return menuVisible_; }
    void SetMenuVisible(bool value);

    int ModalResult = mrNone;
    /// Further items for the window's system menu; one of the form's own menus.
    TMenu* SystemMenu = nullptr;
    /// A fixed frame with caption, system menu and minimise box. It is read when the window is created.
    bool DialogStyle = false;
    /// The form in front of which this one stays; without one, that from which it was opened.
    TForm* Owner = nullptr;

    TNotifyEvent OnCreate, OnDestroy;

protected:
    virtual bool QueryEndSession() { return true; }
    /// Whether closing destroys a form that is not the main form.
    virtual bool FreeOnClose() { return false; }
    /// False clears the modal result, and the loop goes on.
    virtual bool CanCloseModal() { return true; }

    void CreateParams(TCreateParams& params) override;
    void CreateWnd(const TCreateParams& params) override;
    void CreateChildHandles() override;
    void WndProc(TMessage& msg) override;

private:
    void WMClose(TMessage& msg);
    void WMDestroy();
    void WMQueryEndSession(TMessage& msg);
    void WMSysCommand(TMessage& msg);
    void WMInitMenu(TMessage& msg);
    void UpdateMenuBar();
    FrameWindow* Frame() const;

    NativeMenu* menuHandle_ = nullptr;
    bool menuVisible_ = true;
    bool modal_ = false;
    bool destroyed_ = false;
};

} // namespace qb::viewer
