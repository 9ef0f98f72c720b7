#include "pvp/arena_ui/PvpArenaPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "pvp/arena_ui/ArenaPopupKit.h"
#include "ui/widgets/RankBadge.h"

#include <fmt/format.h>

#include <utility>

namespace vg {

PvpArenaPopup::PvpArenaPopup(Node& node) : PopupBase(node), _board(Find("board").Add<PvpArenaStandingsBoard>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("challengeButton", [this] { Invoke(Data().onChallenge); });
    OnTap("shopButton", [this] { Invoke(Data().onShop); });
    OnTap("historyButton", [this] { Invoke(Data().onHistory); });
    OnTap("rewardsButton", [this] { Invoke(Data().onRewards); });
    OnTap("lineupButton", [this] { Invoke(Data().onLineup); });
    OnTap("infoButton", [this] { Invoke(Data().onInfo); });
    _board.onRowTap = [this](const PvpArenaStandingRowData& row) { ShowProfile(row); };
    _board.onOwnTick = [this](const PvpArenaStandingRowData& row) { ShowOwner(row); };
    OnTap("ownerRow/ownerButton", [this] { ShowProfile(_ownerRow); });
}

void PvpArenaPopup::OnShow(const PvpArenaPopupData& data) {
    Find<Label>("leagueNameText").SetText(data.leagueName);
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
    _board.ShowRows(data.rows, std::exchange(_opening, false) ? PvpArenaStandingsBoard::Framing::Top
                                                              : PvpArenaStandingsBoard::Framing::Keep);
    Find("ownerRow").SetActive(data.owner.has_value());
    if (data.owner) ShowOwner(*data.owner);
}

void PvpArenaPopup::ShowOwner(const PvpArenaStandingRowData& row) {
    _ownerRow = row;
    Node& pinned = Find("ownerRow");
    ShowRankBadge(pinned.Find("rank"), row.rank);
    pinned.Find<Label>("nameText").SetText(row.name);
    pinned.Find<Label>("scoreText").SetText(std::to_string(row.score));
    pinned.Find<Label>("powerText").SetText(row.powerText);
    pinned.Find("avatar").GetOrAdd<AvatarUI>().Show(row.avatarKey);
}

void PvpArenaPopup::ShowProfile(const PvpArenaStandingRowData& row) {
    if (Data().onProfile) Data().onProfile(row);
}

void PvpArenaPopup::RevealRank(PvpArenaStandingRowData before) {
    if (!IsShowing()) return;
    CancelTasks();
    if (_board.Stage(std::move(before), Data().rows)) Spawn(_board.PlayClimb(RevealStartDelaySeconds));
}

} // namespace vg
