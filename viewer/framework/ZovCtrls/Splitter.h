// A thin bar whose dragging resizes the aligned control next to it.
#pragma once

#include "viewer/framework/ZovCtrls/Panels.h"

namespace qb::viewer {

/// It aligns itself to the left when its window is created; give it another alignment after that.
class TSplitter : public TPanel {
public:
    explicit TSplitter(TWinControl* parent);

    void SetAlign(TAlign value) override;

protected:
    void CreateWnd(const TCreateParams& params) override;
    void WMLButtonDown(TMessage& msg) override;
    void WMLButtonUp(TMessage& msg) override;

private:
    bool MovesSideways() const { return Align() == TAlign::Left || Align() == TAlign::Right; }
    TWinControl* FindNeighbour() const;
    void MoveNeighbour(TWinControl& neighbour, int delta);

    TWinControl* neighbour_ = nullptr; // during a drag
    Point down_;
};

} // namespace qb::viewer
