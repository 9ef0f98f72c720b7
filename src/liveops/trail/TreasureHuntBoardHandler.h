#pragma once

#include "base/container/Handler.h"
#include "liveops/trail/TreasureHuntBoardService.h"

#include <memory>
#include <optional>
#include <vector>

namespace vg {

class ForestTrailAnalytics;
class PopupLoader;
class Router;
class TreasureHuntCaveBoardHandler;
class TreasureHuntCaveService;
class TreasureHuntDataRepo;
class TreasureHuntExchangeFlow;
class TreasureHuntLiveopsService;
class TreasureHuntMilestoneService;
class TreasureHuntQuestService;
class TreasureHuntSideFlows;
class TreasureHuntVisit;
struct TreasureHuntSessionSettings;

/// One visit to the forest trail, from its main board: each move played on the board after the rules have paid and
/// stored it, auto play carried into the cave and back, the milestones, and the cave, the exchange and the side
/// popups that it opens. A close, the event's end or a jump to the shop ends the visit; a move cut short has lost
/// nothing, and a cave left under way opens again at the next visit.
class TreasureHuntBoardHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        TreasureHuntBoardService& board;
        TreasureHuntCaveService& cave;
        TreasureHuntDataRepo& data;
        TreasureHuntMilestoneService& milestones;
        TreasureHuntQuestService& quests;
        ForestTrailAnalytics& trailEvents;
        TreasureHuntSessionSettings& session;
        Router& router;
        Factory<TreasureHuntVisit> visit;
        Factory<TreasureHuntCaveBoardHandler> caveBoard;
        Factory<TreasureHuntExchangeFlow> exchange;
        Factory<TreasureHuntSideFlows> side;
    };
    explicit TreasureHuntBoardHandler(Deps deps);
    ~TreasureHuntBoardHandler() override;

    Task<> Execute();

private:
    /// The visit's move generator, where the season's moves left it.
    SeededRandomService CreateRng() const;
    void RefreshMainBoard();
    void RefreshPanels();
    void OnEventEnded();
    /// Stores the cave's start as soon as a lap opens it.
    void HandleCavePending();

    /// A tap on the move button: in auto play it only stops it, else it moves once.
    Task<> HandleMoveClicked();
    Task<> MovePlayer();
    Task<> PlayMainMove(MoveResult result, bool roll);
    Task<> ShowMagicMove(bool inCave);
    void HandleAutoModeChanged(bool on, bool inCave);
    Task<> ClaimMilestones();

    Deps _deps;
    std::unique_ptr<TreasureHuntVisit> _visit;
    std::unique_ptr<TreasureHuntCaveBoardHandler> _cave;
    std::unique_ptr<TreasureHuntExchangeFlow> _exchange;
    std::unique_ptr<TreasureHuntSideFlows> _side;
    std::vector<BoardCellData> _mainCells;
    bool _moving = false;
    std::optional<MoveDirection> _magicChoice;
};

} // namespace vg
