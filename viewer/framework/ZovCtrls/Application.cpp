#include "viewer/framework/ZovCtrls/Application.h"

#include "platform/windows/Dialogs.h"
#include "platform/windows/Screen.h"
#include "viewer/framework/ZovCtrls/CommandIds.h"
#include "viewer/framework/ZovCtrls/HintWindow.h"

#include <algorithm>

namespace qb::viewer {
namespace {

constexpr int HintMilliseconds = 2000;
constexpr Point HintOffset{10, 20};

} // namespace

TAppilcation* Application = nullptr;
Rect ScreenRect;

TAppilcation::TAppilcation()
{
    ScreenRect = Rect::At(VirtualScreenOrigin(), PrimaryScreenSize());
    queue_.Filter = [this](Message& msg) { return Inspect(msg); };

    hintTimer_.SetEnabled(false);
    hintTimer_.SetInterval(HintMilliseconds);
    hintTimer_.SetOnTimer([this](TWinControl&) { CancelHint(); });
    Application = this;
}

TAppilcation::~TAppilcation()
{
    OnMessage = nullptr;
    while (!forms_.empty()) {
        const auto last = std::move(forms_.back());
        forms_.pop_back();
    }
    CommandIds.clear();
    Application = nullptr;
}

TForm& TAppilcation::KeepForm(std::unique_ptr<TForm> form)
{
    if (!HasMainForm())
        SetMainForm(*form);
    if (!hintWindow_)
        hintWindow_ = &mainForm_->InsertControl<THintWindow>();
    form->HandleNeeded();
    return *forms_.emplace_back(std::move(form));
}

void TAppilcation::SetMainForm(TWinControl& form)
{
    auto* checked = dynamic_cast<TForm*>(&form);
    if (!checked)
        throw EGeneralError("Assign Main Error");
    mainForm_ = checked;
}

void TAppilcation::FormDestroyed(TForm& form)
{
    if (&form == mainForm_)
        queue_.PostQuit();
    destroyed_.push_back(&form);
}

void TAppilcation::FormFreed(const TForm& form)
{
    std::erase(destroyed_, &form);
    if (&form == mainForm_)
        mainForm_ = nullptr;
    if (hintWindow_ && hintWindow_->Parent == &form)
        hintWindow_ = nullptr;
}

void TAppilcation::FreeDestroyedForms()
{
    while (!destroyed_.empty()) {
        TForm* form = destroyed_.back();
        destroyed_.pop_back();
        // The handler is as a rule a member of the main form.
        if (form == mainForm_)
            OnMessage = nullptr;

        if (form->Parent) {
            form->Parent->RemoveControl(*form);
        } else if (const auto kept = std::ranges::find(forms_, form, &std::unique_ptr<TForm>::get);
                   kept != forms_.end()) {
            const auto freed = std::move(*kept);
            forms_.erase(kept);
        }
    }
}

void TAppilcation::Run()
{
    if (!HasMainForm())
        return;
    if (ShowMainForm)
        mainForm_->Show();

    while (!terminated_) {
        try {
            HandleMessage();
        } catch (...) {
            // A failed command must not end the reading of the book.
        }
        FreeDestroyedForms();
    }
    FreeDestroyedForms();
}

bool TAppilcation::ProcessMessage()
{
    return queue_.Deliver();
}

void TAppilcation::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

void TAppilcation::HandleMessage()
{
    queue_.Wait();
}

bool TAppilcation::Inspect(Message& msg)
{
    terminated_ = terminated_ || msg.Msg == MessageId::Quit;
    bool handled = false;
    Fire(OnMessage, msg, handled);
    return handled;
}

void TAppilcation::HandleException(const std::exception& error)
{
    MessageBox({"Application Error", error.what(), BoxIcon::Error});
}

void TAppilcation::ActivateHint(const std::string& text)
{
    if (text == hintText_)
        return;
    if (hintTimer_.IsEnabled())
        HideHint();
    if (hintWindow_) {
        const Point mouse = CursorPosition();
        hintWindow_->ActivateHint({mouse.X + HintOffset.X, mouse.Y + HintOffset.Y}, text);
        hintTimer_.SetEnabled(true);
        hintText_ = text;
    }
}

void TAppilcation::CancelHint()
{
    hintTimer_.SetEnabled(false);
    if (hintWindow_)
        hintWindow_->Hide();
    hintText_.clear();
}

} // namespace qb::viewer
