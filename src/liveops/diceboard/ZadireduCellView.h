#pragma once

#include "base/math/Vec2.h"
#include "base/tasks/Task.h"
#include "config/remote/BoardEventSettings.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace vg {

class Animator;
class EventBoardView;

/// What a dice board cell is beyond its look: where it stands on the board's path, and its own moves as the token
/// goes over it. Its look is drawn by the board; its type, its place and the cell after it never change.
class ZadireduCellView final : public Behaviour {
public:
    /// Each cell draws in a band of its own, so that later cells lie over earlier ones and its parts stay inside it.
    static constexpr int SortingOrdersPerCell = 8;
    /// How long a crossroads takes to turn the token round.
    static constexpr float SwitchSeconds = 0.45f;

    struct Setup {
        CellPosition position = {};
        std::string cellType = {};
        CellPosition next = {}; ///< The cell that follows this one on the board's path.
        bool isVeilgateRoad = false;
    };
    /// The node is a cell that `board` has laid out; `cellIndex` is its place in the layout.
    ZadireduCellView(Node& node, EventBoardView& board, Setup setup, int cellIndex);

    CellPosition Position() const { return _setup.position; }
    const std::string& CellType() const { return _setup.cellType; }
    bool IsVeilgateRoad() const { return _setup.isVeilgateRoad; }
    /// Where the cell, and the one after it, stand in the board's space.
    Vec2 LocalPosition() const;
    Vec2 NextWorldPosition() const;

    /// A short swell as the token passes.
    Task<> Bounce();
    /// A swell and a settle where the token stops.
    Task<> Pop();
    /// The start cell's pass: its count shows the new pot half-way through.
    Task<> PlayStartPassAnim(int newAmount);
    Task<> PlaySwitchAnim();
    Task<> PlaySwitchExitAnim();
    void PlaySwitchIdleAnim();
    void PlayVeilgateRoadParticle();

private:
    EventBoardView& _board;
    Setup _setup;
    Animator* _clips;
};

} // namespace vg
