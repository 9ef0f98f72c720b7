/*
 * Gives a laid-out cell its moves, mostly by passing its position to the board, which owns the
 * drawing. The cell plays clips itself only for the start's pass and the crossroads' idle, and
 * both are skipped when the node has no animator.
 */
#include "liveops/diceboard/ZadireduCellView.h"

#include "base/Lifetime.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/WorldText.h"
#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduCellLook.h"
#include "liveops/events/EventBoardView.h"

namespace vg {
namespace {

constexpr char StartPassClip[] = "StartPass";
constexpr char SwitchIdleClip[] = "SwitchIdle";

} // namespace

ZadireduCellView::ZadireduCellView(Node& node, EventBoardView& board, Setup setup, int cellIndex)
    : Behaviour(node), _board(board), _setup(std::move(setup)), _clips(node.TryGet<Animator>()) {
    // With 8 orders per cell, cell 3 starts at 24 and cell 4 at 32, so a cell's parts must stay
    // within 8 orders.
    node.GetOrAdd<SortingGroup>().SetOrder(SortingOrdersPerCell * cellIndex);
    if (_setup.cellType == ZadireduBoardUtil::CellTypeSwitch) PlaySwitchIdleAnim();
}

Vec2 ZadireduCellView::LocalPosition() const { return GetNode().LocalPosition(); }

Vec2 ZadireduCellView::NextWorldPosition() const { return _board.CellPoint(_setup.next); }

Task<> ZadireduCellView::Bounce() { return _board.BounceCell(_setup.position); }

Task<> ZadireduCellView::Pop() { return _board.PopCell(_setup.position); }

Task<> ZadireduCellView::PlayStartPassAnim(int newAmount) {
    // The cell may be destroyed during the wait, so the handle is checked before the text is
    // touched. After the second wait nothing of the cell is used, so no check follows.
    const Handle<ZadireduCellView> self(*this);
    // Without an animator or with a clip of no length this is 0, and the new amount shows at once.
    const float half = _clips ? _clips->ClipLength(StartPassClip) / 2 : 0;
    if (_clips) _clips->Play(StartPassClip);
    if (half > 0) co_await Tweens::Delay(GetNode(), half);
    if (!self) co_return;
    Find<WorldText>("amount").SetText(CellAmountText(newAmount));
    if (half > 0) co_await Tweens::Delay(GetNode(), half);
}

Task<> ZadireduCellView::PlaySwitchAnim() { return _board.SpinCell(_setup.position, SwitchSeconds); }

Task<> ZadireduCellView::PlaySwitchExitAnim() { co_return; }

void ZadireduCellView::PlaySwitchIdleAnim() {
    if (_clips) _clips->Play(SwitchIdleClip);
}

void ZadireduCellView::PlayVeilgateRoadParticle() { _board.PlayCellEffect(_setup.position, "roadSparks"); }

} // namespace vg
