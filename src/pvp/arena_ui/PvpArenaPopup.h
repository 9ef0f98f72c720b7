#pragma once

#include "base/time/TimeSpan.h"
#include "pvp/arena_ui/PvpArenaLeaderboardAdapter.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vg {

struct PvpArenaPopupData {
    std::string leagueName;
    std::string leagueIcon;
    int tickets = 0;
    /// Unknown counts as over.
    std::optional<TimeSpan> weekRemaining;
    /// How many at the top move up at the week's end; 0 hides the line.
    int promoteCount = 0;
    bool showLineupBadge = false;
    bool showShopBadge = false;
    std::vector<PvpArenaLeaderboardViewItemData> rows;
    /// The player's own standing, pinned under the table; none while the player isn't among the standings.
    std::optional<PvpArenaLeaderboardViewItemData> owner;
    std::function<void()> onChallenge;
    std::function<void()> onShop;
    std::function<void()> onHistory;
    std::function<void()> onRewards;
    std::function<void()> onLineup;
    std::function<void()> onInfo;
    std::function<void(const PvpArenaLeaderboardViewItemData&)> onProfile;
};

/// The arena's lobby: the league, the tickets, the week's countdown and the bracket's table.
class PvpArenaPopup final : public PopupBase<PvpArenaPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArena";

    /// What one challenge costs, shown after the tickets held.
    static constexpr int TicketsPerChallenge = 1;
    /// The climb waits this long after the lobby is back, so that the player sees it start.
    static constexpr float RevealStartDelaySeconds = 0.3f;

    explicit PvpArenaPopup(Node& node);
    /// The own row climbs from where it stood before the match to where it stands in the record shown. Completes when
    /// the climb is over, at once where there is none.
    Future<> RevealRank(PvpArenaLeaderboardViewItemData before);

private:
    void OnBeforeShow() override { _opening = true; }
    /// Out of sight under a match, and back as the player left it, with the table where they had scrolled it.
    void OnDeactivated() override;
    void OnShow(const PvpArenaPopupData& data) override;
    void ShowOwner(const PvpArenaLeaderboardViewItemData& row);
    void ShowProfile(const PvpArenaLeaderboardViewItemData& row);

    PvpArenaLeaderboardAdapter& _board;
    /// The row that a tap on the pinned row reports, which counts along through a climb.
    PvpArenaLeaderboardViewItemData _ownerRow;
    bool _opening = false;
};

} // namespace vg
