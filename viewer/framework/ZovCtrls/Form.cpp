#include "viewer/framework/ZovCtrls/Form.h"

#include "platform/system/ScopeExit.h"
#include "platform/windows/FrameWindow.h"
#include "platform/windows/Screen.h"
#include "viewer/framework/ZovCtrls/Application.h"
#include "viewer/framework/ZovCtrls/Menu.h"

#include <utility>

namespace qb::viewer {
namespace {

/// Only the children themselves: a system menu has no submenus.
void AppendMenuItems(const TMenuItem& item, NativeMenu& menu)
{
    for (int i = 0; i < item.Count(); ++i)
        menu.Append(item.GetItem(i).Entry());
}

} // namespace

TForm::TForm(TWinControl* parent) : TWinControl(parent)
{
    visible_ = false;
    AddStyle(OverlappedWindowStyle);
    Color = ColorToRGB(clBtnFace);
    WindowClassName = "TZOVFORM";
    SetWidth(800);
    SetHeight(600);
    CenterOnScreen();
    if (!parent && !Application->HasMainForm())
        Application->SetMainForm(*this);
}

TForm::~TForm()
{
    Application->FormFreed(*this);
}

FrameWindow* TForm::Frame() const
{
    return HandleAs<FrameWindow>();
}

bool TForm::IsMainForm() const
{
    return Application->MainForm() == this;
}

void TForm::CenterOnScreen()
{
    SetBoundsRect(Rect::At({ScreenRect.Left + (ScreenRect.Width() - GetWidth()) / 2,
                            ScreenRect.Top + (ScreenRect.Height() - GetHeight()) / 2},
                           BoundsRect().Extent()));
}

void TForm::CreateParams(TCreateParams& params)
{
    if (DialogStyle)
        SetStyle({WindowStyle::Caption, WindowStyle::SystemMenu, WindowStyle::MinimizeBox});
    if (Style().Has(WindowStyle::Caption))
        SetHeight(GetHeight() + CaptionHeight());

    TWinControl::CreateParams(params);
    params.Background = Color;
}

void TForm::CreateWnd(const TCreateParams& params)
{
    SetHandle(std::make_unique<FrameWindow>(params));
    Frame()->SetProcedure(StdWndProc);
    Frame()->SetIconResource(ProgramIconResource);
    Fire(OnCreate, *this);
    TWinControl::CreateWnd(params);
}

void TForm::CreateChildHandles()
{
    TWinControl::CreateChildHandles();
    UpdateMenuBar();
}

void TForm::SetMenuHandle(NativeMenu* menu)
{
    if (std::exchange(menuHandle_, menu) != menu)
        UpdateMenuBar();
}

void TForm::SetMenuVisible(bool value)
{
    if (std::exchange(menuVisible_, value) != value)
        UpdateMenuBar();
}

void TForm::UpdateMenuBar()
{
    if (Frame())
        Frame()->SetMenu(menuVisible_ ? menuHandle_ : nullptr);
}

void TForm::Show()
{
    if (destroyed_)
        return;
    HandleNeeded();
    Frame()->SetOwner(Owner ? Owner->Handle() : GetParentHandle());
    TWinControl::Show();
}

int TForm::ShowModal()
{
    if (modal_ || destroyed_ || Application->Terminated())
        return mrCancel;

    HandleNeeded();
    modal_ = true;
    Frame()->DisableThreadWindows();
    const ScopeExit restore([this] {
        Frame()->EnableThreadWindows();
        modal_ = false;
    });

    ModalResult = mrNone;
    Show();
    while (ModalResult == mrNone) {
        Application->HandleMessage();
        if (Application->Terminated() || destroyed_)
            ModalResult = mrCancel;
        else if (ModalResult != mrNone && !CanCloseModal())
            ModalResult = mrNone;
    }
    return ModalResult;
}

void TForm::Close()
{
    HandleNeeded();
    Perform(MessageId::Close);
}

void TForm::Release()
{
    Hide();
    WMDestroy();
}

void TForm::WndProc(TMessage& msg)
{
    switch (msg.Msg) {
    case MessageId::Destroy:
        return WMDestroy();
    case MessageId::Close:
        return WMClose(msg);
    case MessageId::QueryEndSession:
        return WMQueryEndSession(msg);
    case MessageId::SysCommand:
        return WMSysCommand(msg);
    case MessageId::InitMenu:
        return WMInitMenu(msg);
    default:
        return TWinControl::WndProc(msg);
    }
}

void TForm::WMClose(TMessage& msg)
{
    if (IsMainForm() || FreeOnClose()) {
        DefaultHandler(msg);
        return;
    }
    if (modal_)
        ModalResult = mrCancel;
    Hide();
}

void TForm::WMDestroy()
{
    if (std::exchange(destroyed_, true))
        return;
    // Both of its effects come later, and so do not hang on the handler's success.
    Application->FormDestroyed(*this);
    Fire(OnDestroy, *this);
}

void TForm::WMQueryEndSession(TMessage& msg)
{
    msg.Result = QueryEndSession() ? 1 : 0;
}

void TForm::WMSysCommand(TMessage& msg)
{
    DefaultHandler(msg);
    const auto command = static_cast<SystemCommand>(msg.WParam);
    if (command == SystemCommand::Maximize || command == SystemCommand::Restore)
        Resize();
    if (TMenuItem* item = SystemMenu ? SystemMenu->FindItemByCommand(LowWord(msg.WParam)) : nullptr)
        Fire(item->OnClick, *item);
}

void TForm::WMInitMenu(TMessage& msg)
{
    if (SystemMenu) {
        // Anew each time, so that the items show their present captions and states.
        NativeMenu& menu = Frame()->SystemMenu();
        for (int i = 0; i < SystemMenu->Items.Count(); ++i)
            menu.Remove(SystemMenu->Items.GetItem(i).Command);
        AppendMenuItems(SystemMenu->Items, menu);
    }
    Dispatch(msg);
}

} // namespace qb::viewer
