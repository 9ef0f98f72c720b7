#pragma once

#include "base/Lifetime.h"
#include "base/tasks/Task.h"

namespace vg {

class ZadireduCellView;
class ZadireduPlayerController;

/// How a cell of the dice board takes the token: as it passes over the cell, as it stops there, and as it leaves the
/// cell where it stood. One object serves every cell of its kind and keeps nothing between calls. A cell that ends on
/// the way, as the board closes, ends the step.
class IZadireduCellViewState {
public:
    virtual ~IZadireduCellViewState() = default;

    virtual Task<> OnEnter(Handle<ZadireduCellView> cell, Handle<ZadireduPlayerController> token) = 0;
    virtual Task<> OnLand(Handle<ZadireduCellView> cell, Handle<ZadireduPlayerController> token) = 0;
    virtual Task<> OnExit(Handle<ZadireduCellView> cell, Handle<ZadireduPlayerController> token) = 0;
};

} // namespace vg
