// The status bar and the progress bar.
#pragma once

#include "viewer/framework/ZovCtrls/StdControl.h"

namespace qb::viewer {

class TStatusBar : public TStdControl {
public:
    explicit TStatusBar(TWinControl* parent);

    const std::string& Text() const { return text_; }
    /// An empty text leaves the one before it on the screen.
    void SetText(std::string text);

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void CreateWnd(const TCreateParams& params) override;

private:
    std::string text_;
};

class TProgressBar : public TStdControl {
public:
    explicit TProgressBar(TWinControl* parent);

    void SetRange(int min, int max);
    void SetMax(int value) { SetRange(min_, value); }
    /// Does nothing before the window exists.
    void StepBy(int delta);

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void CreateWnd(const TCreateParams& params) override;

private:
    int min_ = 0;
    int max_ = 0;
};

} // namespace qb::viewer
