#pragma once

#include "base/container/Handler.h"
#include "base/math/Vec2.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/trail/TreasureHuntBoardService.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AutoCloseRewardHandler;
class BasicRewardHandler;
class ForestTrailAnalytics;
class Popup;
class RewardDisplayService;
class RewardFactory;
class Router;
class TreasureCavePopup;
class TreasureHuntCaveService;
class TreasureHuntPopup;
struct Reward;
struct RewardItem;
struct RewardItemData;
struct TreasureHuntBoardTheme;
struct TreasureHuntCellSprites;
struct TreasureHuntThemeRegistry;

/// The trail's own sounds, by their files.
struct TreasureHuntSounds {
    static constexpr std::string_view ShearCut = "sfx/ShearCut";
    static constexpr std::array All{ShearCut};
};

/// One visit to the forest trail, which the board, the cave and the side popups share: the popups on show, whether
/// the visit is closing, whether auto play is on, and what either board plays the same way (the cells as drawn, a
/// step of the marker, the reveal at a lap's end, the rewards, a cell's tooltip). It lends the visit's scope, which
/// every callback of its flows lives no longer than.
class TreasureHuntVisit final {
public:
    static constexpr std::string_view Tag = "FOREST_TRAIL";
    /// The board is drawn on a grid of this size, whatever the record says.
    static constexpr int DrawnColumns = 8;
    static constexpr int DrawnRows = 8;
    static constexpr float StepSeconds = 0.15f;

    struct Deps {
        TreasureHuntBoardService& board;
        TreasureHuntCaveService& cave;
        RewardDisplayService& display;
        const RewardFactory& rewardFactory;
        Factory<BasicRewardHandler> rewards;
        Factory<AutoCloseRewardHandler> autoRewards; ///< While auto play is on.
        ForestTrailAnalytics& trailEvents;
        const TreasureHuntThemeRegistry& themes;
        Router& router;
    };
    TreasureHuntVisit(Deps deps, TaskScope& scope) : scope(scope), _deps(deps) {}

    TaskScope& scope;
    TreasureHuntPopup* main = nullptr;
    TreasureCavePopup* cave = nullptr;
    bool inCave = false;
    bool autoMode = false;
    /// Redraws the counters and the milestones of the board.
    std::function<void()> refreshPanels = [] {};

    bool Closed() const { return _closing; }
    /// The visit ends here, with nothing left to close.
    void MarkClosed() { _closing = true; }
    /// Closes the side popups, the cave and the board, and reports it once.
    void CloseAll();
    void Track(Popup* popup);
    void CloseSidePopups();

    /// The trail's currencies look everywhere as they do among rewards, which a theme may dress differently.
    std::string CurrencyIcon(const Reward& currency) const;
    /// The season's look, and the key that names it.
    const TreasureHuntBoardTheme& Theme() const;
    /// How the season's cells look.
    const TreasureHuntCellSprites& CellSprites() const;
    std::string ThemeKey() const { return _deps.board.ActiveThemeKey(); }
    RewardItemData RewardData(const RewardItem& reward) const;

    /// What a board shows, one record a cell: `view` draws it on the grid.
    std::vector<EventBoardCell> ToViewCells(const std::vector<BoardCellData>& cells) const;
    /// A board wears the season's look: its backdrop, and the marker's character.
    void ApplyTheme(EventBoardView& view, std::string_view backdrop) const;
    /// The marker's pose at rest; "WalkTile" is its step.
    static constexpr std::string_view MarkerIdleClip = "idle_treasure";
    static void PlayMarkerIdle(EventBoardView& view);
    /// The marker stands on its cell, at rest; where the board has none, it stays where it stood, and the fault is
    /// logged.
    static void PlaceMarker(EventBoardView& view, CellPosition marker);
    /// The board and its cells belong to the handler whose task this is, and outlive it.
    Task<> StepMarker(EventBoardView* view, std::vector<BoardCellData>* cells, CellPosition to);
    /// What lay under the berries or the seeds shows at once, marked as paid; nothing waits for the cells to turn.
    void Reveal(bool cave, EventBoardView& view, const std::vector<BoardCellData>& cells,
                const std::vector<CellPosition>& positions);
    Task<> ShowRewards(std::vector<Reward> granted, bool autoClose);
    /// A cell's tooltip: the berry's, the seed's, or the reward that it holds once it shows.
    void ShowCellInfo(bool cave, const std::vector<BoardCellData>& cells, CellPosition position, Vec2 screen);
    void LogLanding(const MoveResult& result, bool magic, bool cave);

private:
    /// Lays the reward on the cell, with its amount, and gives the tile that the reward's own card has; none for a
    /// reward that has nothing to show.
    std::optional<std::string> ShowReward(EventBoardCell& view, const RewardItem& reward) const;
    Deps _deps;
    std::vector<Popup*> _sidePopups;
    bool _closing = false;
};

} // namespace vg
