// The system's simple controls. Each is a child of the window that its parameters name, and throws
// std::invalid_argument without one.
#pragma once

#include "platform/windows/Window.h"

namespace qb {

/// Shows nothing of its own. With the style Notify it takes the mouse and reports a double click.
class NativeStatic : public Window {
public:
    explicit NativeStatic(const WindowParams& params);
};

enum class ButtonKind { Push, CheckBox };

/// It only shows that it is pressed: it takes no keys, and a check box does not toggle itself.
class NativeButton : public Window {
public:
    NativeButton(const WindowParams& params, ButtonKind kind);

    void SetText(std::string_view text) override;
    void SetChecked(bool checked);

    /// The least size at which the caption is shown whole.
    static Size SizeFor(ButtonKind kind, const Font& font, std::string_view caption);
};

/// One line of any length. Reports changes of its text and of the focus.
class NativeEdit : public Window {
public:
    explicit NativeEdit(const WindowParams& params);

    void SetText(std::string_view text) override;
    std::string Text() const;
    /// 0 shows the text itself.
    void SetPasswordChar(char shown);
};

class NativeStatusBar : public Window {
public:
    explicit NativeStatusBar(const WindowParams& params);

    void SetText(std::string_view text) override;
};

class NativeProgressBar : public Window {
public:
    explicit NativeProgressBar(const WindowParams& params);

    void SetRange(int min, int max);
    /// Stops at the ends of the range.
    void StepBy(int delta);
};

} // namespace qb
