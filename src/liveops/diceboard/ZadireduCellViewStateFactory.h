#pragma once

#include "liveops/diceboard/IZadireduCellViewState.h"

#include <memory>

namespace vg {

/// Hands out the way each kind of cell takes the token: gates, the jail and crossroads have their own, every other
/// cell the plain one. A gate's road is walked in its own way, which only a walk along the road asks for.
class ZadireduCellViewStateFactory final {
public:
    ZadireduCellViewStateFactory();
    ~ZadireduCellViewStateFactory();

    IZadireduCellViewState& GetState(const ZadireduCellView& cell) const;
    IZadireduCellViewState& VeilgateRoadState() const { return *_veilgateRoad; }

private:
    std::unique_ptr<IZadireduCellViewState> _basic;
    std::unique_ptr<IZadireduCellViewState> _veilgate;
    std::unique_ptr<IZadireduCellViewState> _veilgateRoad;
    std::unique_ptr<IZadireduCellViewState> _jail;
    std::unique_ptr<IZadireduCellViewState> _switch;
};

} // namespace vg
