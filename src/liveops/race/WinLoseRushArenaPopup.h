#pragma once

#include "liveops/ports/SideModePorts.h"
#include "liveops/race/RushArenaService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/widgets/AnimatedLeaderboard.h"

namespace vg {

/// The day's board after a run: the player's row climbs from where it stood before to its new place.
class RushArenaResultBoard final : public AnimatedLeaderboard<RushArenaLeaderboardViewItemData> {
public:
    using AnimatedLeaderboard::AnimatedLeaderboard;

    /// Stages the climb from `before` to the own row of `after`, or the board as it is.
    void Stage(const std::optional<RushArenaLeaderboardViewItemData>& before,
               std::vector<RushArenaLeaderboardViewItemData> after);

private:
    void BindRow(Node& row, const RushArenaLeaderboardViewItemData& item) override;
    void OnRevealProgress(float progress) override;

    RushArenaLeaderboardViewItemData _from;
    RushArenaLeaderboardViewItemData _to;
};

/// The end of a race run: the kills, and once the server has taken them, the new daily rank and the climb. A score
/// that got no answer may be sent again, or given up.
class WinLoseRushArenaPopup final : public PopupBase<SideModeResult> {
public:
    static constexpr PopupKey Key = "Popup_Win_Lose_RushArena";

    struct Deps {
        IRushArenaRunResultProvider& results;
    };
    WinLoseRushArenaPopup(Node& node, Deps deps);

private:
    static constexpr float LongestWaitSeconds = 12;

    void OnShow(const SideModeResult& data) override;
    Task<> AwaitVerdict();
    Task<> Retry();
    void ShowStatus();

    Deps _deps;
    RushArenaResultBoard& _board;
    bool _isRetrying = false;
};

} // namespace vg
