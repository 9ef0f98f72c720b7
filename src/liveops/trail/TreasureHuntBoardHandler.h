#pragma once

#include "base/container/Handler.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/trail/TreasureHuntBoardService.h"
#include "liveops/trail/TreasureHuntSideFlows.h"

#include <optional>
#include <vector>

namespace vg {

class AutoCloseRewardHandler;
class BasicRewardHandler;
class ForestTrailAnalytics;
class IAdmonService;
class IAnalyticsService;
class ILiveopsService;
class InventoryDataRepo;
class Popup;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;
class SpriteLibrary;
class TreasureCavePopup;
class TreasureHuntCaveService;
class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;
class TreasureHuntMilestoneService;
class TreasureHuntPopup;
class TreasureHuntQuestService;
struct TreasureHuntSessionSettings;
struct TreasureHuntThemeRegistry;

/// One visit to the forest trail: the main board and the cave under it, each move played on the board after the
/// rules have paid and stored it, auto play carried from one board to the other, and the purchases, the tasks, the
/// exchange and the milestones from its popups. A close, the event's end or a jump to the shop ends the visit; a
/// move cut short has lost nothing, and a cave left under way opens again at the next visit.
class TreasureHuntBoardHandler final : public Handler {
public:
    static constexpr std::string_view Tag = "FOREST_TRAIL";
    /// The board is drawn on a grid of this size, whatever the record says.
    static constexpr int DrawnColumns = 8;
    static constexpr int DrawnRows = 8;
    static constexpr float StepSeconds = 0.15f;

    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        TreasureHuntBoardService& board;
        TreasureHuntCaveService& cave;
        TreasureHuntDataRepo& data;
        TreasureHuntMilestoneService& milestones;
        TreasureHuntQuestService& quests;
        RewardDisplayService& display;
        const RewardFactory& rewardFactory;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        Factory<AutoCloseRewardHandler> autoRewards; ///< While auto play is on.
        IAnalyticsService& analytics;
        ForestTrailAnalytics& trailEvents;
        ILiveopsService& liveops;
        InventoryDataRepo& inventory;
        IAdmonService& ads;
        SpriteLibrary& sprites;
        const TreasureHuntThemeRegistry& themes;
        TreasureHuntSessionSettings& session;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the trail is gone.
        Router& router;
    };
    explicit TreasureHuntBoardHandler(Deps deps);

    Task<> Execute();
    /// Once the event has ended, from its badge: claims the milestones reached, spends the points left in the
    /// exchange, shows it all once and lets the event finish, also when nothing was paid.
    Task<> Settle();

    /// What a board shows, one record a cell: `view` draws it on the grid.
    std::vector<EventBoardCell> ToViewCells(const std::vector<BoardCellData>& cells) const;

private:
    bool Closed() const { return _closing; }
    void RefreshMainBoard();
    void RefreshPanels();
    void CloseAll();
    void OnEventEnded();
    void CloseSidePopups();
    void TrackSide(Popup* popup);

    Task<> MovePlayer();
    Task<> PlayMainMove(MoveResult result, bool roll);
    Task<> PlayCave(bool startInAutoMode);
    Task<> MoveCave();
    Task<> PlayCaveMove(MoveResult result, bool roll);
    Task<> ShowMagicMove(bool inCave);
    Task<> StepMarker(bool cave, CellPosition to);
    Task<> Reveal(bool cave, std::vector<CellPosition> positions);
    Task<> ShowRewards(std::vector<Reward> granted, bool autoClose);
    void HandleAutoModeChanged(bool on, bool inCave);
    void HandleCell(CellPosition position, Vec2 screen, bool inCave);

    Task<> ClaimMilestones();
    /// Claims every milestone reached, and reports each.
    std::vector<Reward> ClaimReachedMilestones();
    void LogLanding(const MoveResult& result, bool magic, bool cave);

    Deps _deps;
    TreasureHuntPopup* _main = nullptr;
    TreasureCavePopup* _cavePopup = nullptr;
    std::vector<BoardCellData> _mainCells;
    std::vector<BoardCellData> _caveCells;
    std::vector<Popup*> _sidePopups;
    bool _closing = false;
    bool _moving = false;
    bool _caveMoving = false;
    bool _inCave = false;
    bool _caveDone = false;
    bool _isAutoMode = false;
    std::optional<MoveDirection> _magicChoice;
    TreasureHuntSideFlows _side;
};

} // namespace vg
