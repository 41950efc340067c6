// The application object: it owns the forms, runs the message loop and shows hints.
#pragma once

#include "platform/windows/MessageQueue.h"
#include "viewer/framework/ZovCtrls/Form.h"
#include "viewer/framework/ZovCtrls/Timer.h"

namespace qb::viewer {

class THintWindow;

/// One at a time, inside the life of a WindowSystem. The forms that are left go with it.
class TAppilcation {
public:
    TAppilcation();
    ~TAppilcation();

    /// Creates a form without parent, and its window. The first becomes the main form. The form lives until
    /// its window is destroyed, or else as long as the application.
    template <std::derived_from<TForm> Form, typename... Args>
    Form& CreateForm(Args&&... args)
    {
        return static_cast<Form&>(KeepForm(std::make_unique<Form>(nullptr, std::forward<Args>(args)...)));
    }

    TForm* MainForm() const { return mainForm_; }
    bool HasMainForm() const { return mainForm_ != nullptr; }
    void SetMainForm(TWinControl& form);

    /// Handles messages until the main form has been destroyed, and drops the errors of their handlers.
    /// Destroyed forms are freed here and nowhere else, when no handler or nested loop can be using them.
    void Run();
    /// Handles what has arrived; false when there was nothing. A handler's error goes on to the caller.
    bool ProcessMessage();
    void ProcessMessages();
    /// The same, but sleeps until there is something to handle.
    void HandleMessage();
    /// The quit message has arrived: a long loop should end.
    bool Terminated() const { return terminated_; }

    /// Shows an error in a message box.
    static void HandleException(const std::exception& error);

    /// Shows a hint at the mouse for two seconds.
    void ActivateHint(const std::string& text);
    void HideHint() { CancelHint(); }

    bool ShowMainForm = true;
    /// Sees input, timer and posted messages first. One that it marks handled goes no further.
    std::function<void(Message& msg, bool& handled)> OnMessage;

private:
    friend class TForm;

    TForm& KeepForm(std::unique_ptr<TForm> form);
    void FormDestroyed(TForm& form);
    void FormFreed(const TForm& form);
    void FreeDestroyedForms();
    bool Inspect(Message& msg);
    void CancelHint();

    MessageQueue queue_;
    bool terminated_ = false;

    std::vector<std::unique_ptr<TForm>> forms_;
    std::vector<TForm*> destroyed_;
    TForm* mainForm_ = nullptr;

    THintWindow* hintWindow_ = nullptr; // a child of the main form
    TTimer hintTimer_{nullptr};
    std::string hintText_;
};

/// Set while the application object exists.
extern TAppilcation* Application;

/// The primary screen's size at the virtual screen's origin, read when the application object is created.
extern Rect ScreenRect;

} // namespace qb::viewer
