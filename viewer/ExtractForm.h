// The window that shows how far an export has come. The user cannot close it.
#pragma once

#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::viewer {

class TfrmExtract : public TForm {
public:
    explicit TfrmExtract(TWinControl* parent);

    void SetFileName(std::string_view name);
    void SetMax(int count) { progress_.SetMax(count); }
    void StepBy(int count) { progress_.StepBy(count); }

private:
    void WndProc(TMessage& msg) override;

    TProgressBar& progress_ = InsertControl<TProgressBar>();
};

} // namespace qb::viewer
