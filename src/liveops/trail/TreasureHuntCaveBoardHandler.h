#pragma once

#include "base/container/Handler.h"
#include "base/math/Vec2.h"
#include "liveops/trail/TreasureHuntBoardService.h"

#include <functional>
#include <vector>

namespace vg {

class EventBoardView;
class PopupLoader;
class TreasureHuntCaveService;
class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;
class TreasureHuntVisit;
struct TreasureHuntSessionSettings;

/// The cave under the trail, for one visit: its board on show, each move played after the rules have paid and stored
/// it, and the seeds it collects. Finishing the cave hands back to the main board; leaving it closes the whole trail,
/// and a cave left under way opens again at the next visit.
class TreasureHuntCaveBoardHandler final {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        TreasureHuntCaveService& cave;
        TreasureHuntDataRepo& data;
        TreasureHuntSessionSettings& session;
    };
    /// What the cave's buttons ask of the visit, as the main board answers them too.
    struct Buttons {
        std::function<Task<>()> magicMove;
        std::function<void(bool)> autoModeChanged;
        std::function<Task<>()> info;
    };
    TreasureHuntCaveBoardHandler(Deps deps, TreasureHuntVisit& visit, Buttons buttons)
        : _deps(deps), _visit(visit), _buttons(std::move(buttons)) {}

    /// Shows the cave until it is done or left.
    Task<> Play(bool startInAutoMode);
    /// A rolled move, also one of auto play.
    Task<> MoveCave();
    /// A tap on the move button or on the shear overlay: in auto play it only stops it, else it moves once.
    Task<> HandleMoveClicked();
    /// Plays a move that the rules have made: rolled, or chosen with magic shears.
    Task<> PlayMove(MoveResult result, bool roll);

    bool Moving() const { return _moving; }

private:
    void ShowCellInfo(CellPosition position, Vec2 screen);
    Task<> ClearWhenClosed(Future<bool> shown, EventBoardView* view, TaskSource<> over);

    Deps _deps;
    TreasureHuntVisit& _visit;
    Buttons _buttons;
    std::vector<BoardCellData> _cells;
    bool _moving = false;
    bool _done = false;
    TaskSource<> _over;
};

} // namespace vg
