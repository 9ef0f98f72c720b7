#include "liveops/diceboard/ZadireduCellViewStateFactory.h"

#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduCellView.h"
#include "liveops/diceboard/ZadireduPlayerController.h"

namespace vg {
namespace {

using Util = ZadireduBoardUtil;
using Cell = Handle<ZadireduCellView>;
using Token = Handle<ZadireduPlayerController>;

/// A hop over the cell with a short swell, and a bigger one where the token stops.
class BasicCellViewState : public IZadireduCellViewState {
public:
    Task<> OnEnter(Cell cell, Token token) override {
        if (!cell || !token) co_return;
        co_await token->MoveToCell(cell->LocalPosition());
        if (cell) co_await cell->Bounce();
    }
    Task<> OnLand(Cell cell, Token token) override {
        if (!cell || !token) co_return;
        co_await token->MoveToCell(cell->LocalPosition());
        if (cell) co_await cell->Pop();
    }
    Task<> OnExit(Cell, Token) override { co_return; }

protected:
    /// The token hops onto the cell and takes the pose of the cell's kind.
    static Task<> LandInPose(Cell cell, Token token, Task<> (ZadireduPlayerController::*pose)()) {
        if (!cell || !token) co_return;
        co_await token->MoveToCell(cell->LocalPosition());
        if (token) co_await (token.Get()->*pose)();
    }
};

/// The token stops in the jail and takes its pose there.
class JailCellViewState final : public BasicCellViewState {
public:
    Task<> OnLand(Cell cell, Token token) override {
        return LandInPose(std::move(cell), std::move(token), &ZadireduPlayerController::PlayJailIn);
    }
};

/// The token stops on a gate and goes down into it.
class VeilgateCellViewState final : public BasicCellViewState {
public:
    Task<> OnLand(Cell cell, Token token) override {
        return LandInPose(std::move(cell), std::move(token), &ZadireduPlayerController::PlayVeilgateIn);
    }
};

/// The crossroads takes the token in, turns, and lets it out facing its short way.
class SwitchCellViewState final : public BasicCellViewState {
public:
    Task<> OnLand(Cell cell, Token token) override {
        if (!cell || !token) co_return;
        co_await token->MoveToCell(cell->LocalPosition());
        if (!cell || !token) co_return;
        token->HideVisual();
        co_await cell->PlaySwitchAnim();
        if (token) token->ShowVisual();
    }
    Task<> OnExit(Cell cell, Token) override {
        if (cell) co_await cell->PlaySwitchExitAnim();
    }
};

/// Along a gate's road the token travels as its trail, sparking each cell; at the road's end it comes out turned to
/// the cell it will go to next.
class VeilgateRoadCellViewState final : public IZadireduCellViewState {
public:
    Task<> OnEnter(Cell cell, Token token) override {
        if (!cell || !token) co_return;
        co_await token->MoveToVeilgateRoadCell(cell->LocalPosition());
        if (!cell) co_return;
        cell->PlayVeilgateRoadParticle();
        cell->Spawn(cell->Bounce());
    }
    Task<> OnLand(Cell cell, Token token) override {
        if (!cell || !token) co_return;
        co_await token->MoveToVeilgateRoadCell(cell->LocalPosition());
        if (!cell || !token) co_return;
        token->Flip(cell->NextWorldPosition());
        co_await token->ExitVeilgate();
    }
    Task<> OnExit(Cell, Token) override { co_return; }
};

} // namespace

ZadireduCellViewStateFactory::ZadireduCellViewStateFactory()
    : _basic(std::make_unique<BasicCellViewState>()),
      _veilgate(std::make_unique<VeilgateCellViewState>()),
      _veilgateRoad(std::make_unique<VeilgateRoadCellViewState>()),
      _jail(std::make_unique<JailCellViewState>()),
      _switch(std::make_unique<SwitchCellViewState>()) {}

ZadireduCellViewStateFactory::~ZadireduCellViewStateFactory() = default;

IZadireduCellViewState& ZadireduCellViewStateFactory::GetState(const ZadireduCellView& cell) const {
    if (cell.CellType() == Util::CellTypeVeilgate) return *_veilgate;
    if (cell.CellType() == Util::CellTypeJail) return *_jail;
    if (cell.CellType() == Util::CellTypeSwitch) return *_switch;
    return *_basic;
}

} // namespace vg
