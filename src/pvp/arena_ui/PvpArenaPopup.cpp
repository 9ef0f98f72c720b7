/*
 * Draws the arena's lobby from its record and keeps the pinned own row in step with the table.
 * Taps leave through the record's callbacks, while OnShow fills the labels and hands the rows to
 * the board. RevealRank climbs to the rows in Data(), so the new standings have to be shown before
 * it is called. During the climb the board's ticks run ShowOwner, which redraws the pinned row.
 */
#include "pvp/arena_ui/PvpArenaPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <fmt/format.h>

#include <utility>

namespace vg {

PvpArenaPopup::PvpArenaPopup(Node& node) : PopupBase(node), _board(Find("board").Add<PvpArenaLeaderboardAdapter>()) {
    // The lobby stays open under a match, out of sight, with its climb to show when the menu is back.
    StayShownWhileSwitchedOff();
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("challengeButton", [this] { Invoke(Data().onChallenge); });
    OnTap("shopButton", [this] { Invoke(Data().onShop); });
    OnTap("historyButton", [this] { Invoke(Data().onHistory); });
    OnTap("rewardsButton", [this] { Invoke(Data().onRewards); });
    OnTap("lineupButton", [this] { Invoke(Data().onLineup); });
    OnTap("infoButton", [this] { Invoke(Data().onInfo); });
    _board.OnRowClicked = [this](const PvpArenaLeaderboardViewItemData& row) { ShowProfile(row); };
    _board.OnOwnRowTicked = [this](const PvpArenaLeaderboardViewItemData& row) { ShowOwner(row); };
    OnTap("ownerRow/ownerButton", [this] { ShowProfile(_ownerRow); });
}

void PvpArenaPopup::OnDeactivated() {
    // Only a lobby that is showing has a place to keep; a new opening raises _opening and starts
    // at the top.
    if (IsShowing()) _board.KeepPlaceWhenShown();
}

void PvpArenaPopup::OnShow(const PvpArenaPopupData& data) {
    Find<Label>("leagueNameText").SetText(data.leagueName);
    // An empty name keeps the sprite already there.
    if (!data.leagueIcon.empty()) Find<Image>("leagueIcon").SetSprite(data.leagueIcon);
    Find<Label>("ticketCountText").SetText(fmt::format("{}/{}", data.tickets, TicketsPerChallenge));
    ShowCountdown(Find("weekTimerText"), data.weekRemaining, Loc::Get("Common/SeasonEndsIn"),
                  Loc::Get("PvpArena/SeasonEnded"));
    Label& promotion = Find<Label>("promotionText");
    promotion.GetNode().SetActive(data.promoteCount > 0);
    promotion.SetText(Loc::Format("PvpArena/ThoseRankedInTheTop", data.promoteCount));
    Find("lineupButton/badge/improveMark").SetActive(data.showLineupBadge);
    Find("shopButton/badge/improveMark").SetActive(data.showShopBadge);
    // The table opens at its top, and later refreshes leave it where the player scrolled it.
    _board.ShowRows(data.rows, std::exchange(_opening, false) ? PvpArenaLeaderboardAdapter::Framing::Top
                                                              : PvpArenaLeaderboardAdapter::Framing::Keep);
    Find("ownerRow").SetActive(data.owner.has_value());
    if (data.owner) ShowOwner(*data.owner);
}

void PvpArenaPopup::ShowOwner(const PvpArenaLeaderboardViewItemData& row) {
    // Kept as a copy, since the tap on the pinned row comes long after the caller's row may be
    // gone.
    _ownerRow = row;
    Find("ownerRow").GetOrAdd<PvpArenaLeaderboardViewItem>().Bind(row);
}

void PvpArenaPopup::ShowProfile(const PvpArenaLeaderboardViewItemData& row) {
    if (Data().onProfile) Data().onProfile(row);
}

Future<> PvpArenaPopup::RevealRank(PvpArenaLeaderboardViewItemData before) {
    if (!IsShowing()) return {};
    // Ends a climb still running from an earlier call, so that two never move the board at once.
    CancelTasks();
    // Without a climb to play, the rows of the last showing simply stay.
    if (!_board.TrySetup(Data().rows, std::move(before))) return {};
    return Spawn(_board.PlayClimb(RevealStartDelaySeconds));
}

} // namespace vg
