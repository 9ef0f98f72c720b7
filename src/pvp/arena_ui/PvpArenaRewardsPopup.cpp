#include "pvp/arena_ui/PvpArenaRewardsPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {

PvpArenaRewardsPopup::PvpArenaRewardsPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("tierList")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("dailyTab", [this] { Invoke(Data().onBoard, 0); });
    OnTap("weeklyTab", [this] { Invoke(Data().onBoard, 1); });
    OnTap("previousLeagueButton", [this] { Invoke(Data().onLeagueStep, -1); });
    OnTap("nextLeagueButton", [this] { Invoke(Data().onLeagueStep, 1); });
}

void PvpArenaRewardsPopup::OnShow(const PvpArenaRewardsData& data) {
    ShowSelected(Find("dailyTab"), data.board == 0);
    ShowSelected(Find("weeklyTab"), data.board == 1);
    Find<Label>("leagueNameText").SetText(data.leagueName);
    if (!data.leagueIcon.empty()) Find<Image>("leagueIcon").SetSprite(data.leagueIcon);
    ShowCountdown(Find("timerText"), data.remaining,
                  Loc::Get(data.board == 0 ? "PvpArena/TodaySRewardsResetIn" : "Common/SeasonEndsIn"),
                  Loc::Get("Common/Finished"));
    Find("rankHeader").SetActive(data.ownerRank > 0);
    Find<Label>("ownRankText").SetText(Loc::Format("PvpArena/Rank", data.ownerRank));
    _list.SetRows(static_cast<int>(data.tiers.size()), [this](Node& row, int index) {
        const PvpArenaRewardTierData& tier = Data().tiers[static_cast<std::size_t>(index)];
        row.Find<Label>("rankText").SetText(tier.rankText);
        row.Find("ownMark").SetActive(tier.own);
        ShowRewardTiles(row.Find("rewardItems"), tier.rewards);
    });
    _list.ScrollToItem(0);
}

} // namespace vg
