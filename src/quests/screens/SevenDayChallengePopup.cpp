/*
 * Draws the seven-day challenge and sends taps on, adding analytics. OnShow sets the current and
 * selected day, the cards and the countdown; RefreshPopup later replaces cards, ribbons, chests
 * and marks, and both finish with DrawDays and DrawChests, which read the stored data. Selecting a
 * day changes local state first and then asks the listener for that day's cards. Claims are only
 * requested here; the new state comes back through RefreshPopup.
 */
#include "quests/screens/SevenDayChallengePopup.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "platform/analytics/UIAnalytics.h"
#include "quests/screens/ChallengeTextUtil.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/SelectedLook.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr auto SevenDayChallengeCloseTap = UIAnalytics::Tap::Quiet("7day_close");
constexpr auto SevenDayChallengeDaySelectTap = UIAnalytics::Tap::Sent("7day_day_select");
constexpr auto SevenDayChallengeDayLockedTap = UIAnalytics::Tap::Sent("7day_day_locked");
constexpr auto SevenDayChallengeClaimQuestTap = UIAnalytics::Tap::Quiet("7day_claim_quest");
constexpr auto SevenDayChallengeGoNowTap = UIAnalytics::Tap::Sent("7day_go_now");
constexpr auto SevenDayChallengeChestClaimTap = UIAnalytics::Tap::Quiet("7day_chest_claim");
constexpr auto SevenDayChallengeTooltipTap = UIAnalytics::Tap::Sent("7day_tooltip");
// A chest that shows its piece of gear is tapped apart from the others.
constexpr auto SevenDayChallengeClaimEquipment = UIAnalytics::Tap::Quiet("7day_claim_equipment");
constexpr auto SevenDayChallengeLockedEquipment = UIAnalytics::Tap::Sent("7day_locked_equipment");

// The day tabs, the loops over them and the seven slots of DayMarks depend on this same number.
constexpr int Days = 7;
// The constructor looks up this many chest nodes, so the prefab must hold chest1 to chest8.
constexpr std::size_t ChestViews = 8;
// The week's chests call harder than the missions' rows: a wider shake, and one every second.
constexpr ChestMotion ChallengeChestMotion{.shakeDegrees = 15, .shakeSeconds = 0.5f, .shakeInterval = 1};

Node& DayTab(const Node& popup, int day) { return popup.Find(fmt::format("days/day{}", day)); }
// Nodes are numbered from 1 and views from 0: index 0 is "chest1".
Node& Chest(const Node& popup, std::size_t index) { return popup.Find(fmt::format("chests/chest{}", index + 1)); }

void Track(UIAnalytics::Tap button) { UIAnalytics::Track(UIAnalytics::Screen::Battle, button); }

} // namespace

SevenDayChallengePopup::SevenDayChallengePopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _list(Find("questList").Add<QuestCardList>()),
      _backdrop(Find("tooltipBackdrop").Add<ChestTooltipBackdrop>()),
      _countdown(Find("timeRemainingText").Add<CountdownLabel>()) {
    // The day is captured by value, so each tab keeps its own number after the loop has moved on.
    for (int day = 1; day <= Days; ++day)
        Listen(DayTab(node, day).Get<Button>().OnClick, [this, day] { HandleDayTap(day); });
    for (std::size_t index = 0; index < ChestViews; ++index) {
        auto& chest = Chest(node, index).Add<MilestoneChestView>(ChallengeChestMotion);
        _backdrop.Watch(chest);
        Listen(chest.OnTooltipOpened, [] { Track(SevenDayChallengeTooltipTap); });
        // Pushed in node order, which lets DrawChests pair the chest data and the views by index.
        _chests.push_back(&chest);
    }
    Listen(_list.OnClaim, [] { Track(SevenDayChallengeClaimQuestTap); });
    Listen(_list.OnGoNow, [] { Track(SevenDayChallengeGoNowTap); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void SevenDayChallengePopup::OnClosePressed() {
    Track(SevenDayChallengeCloseTap);
    Hide();
}

void SevenDayChallengePopup::OnShow(const SevenDayChallengePopupData& data) {
    // The selection starts on today at each showing. RefreshPopup touches neither field, so a
    // refresh doesn't move the player to another tab.
    _currentDay = data.CurrentDay;
    _selectedDay = data.CurrentDay;
    _list.SetItems(data.Challenges);
    // Whole seconds as the cooldown formatter cuts them, and nothing once less than one is left.
    _countdown.CountFrom(data.TimeRemaining, {.finishedText = std::string(), .roundsDown = true});
    DrawDays();
    DrawChests();
}

void SevenDayChallengePopup::RefreshPopup(std::vector<QuestCardModel> challenges, int currentRibbons, int totalRibbons,
                                          std::vector<ChallengeChestData> chests, std::array<bool, 7> dayMarks) {
    // The cards go straight to the list and aren't stored in Data(), whereas the values below must
    // be stored first because the two draw calls read them from there.
    _list.Refresh(std::move(challenges));
    Data().CurrentRibbons = currentRibbons;
    Data().TotalRibbons = totalRibbons;
    Data().Chests = std::move(chests);
    Data().DayMarks = dayMarks;
    DrawDays();
    DrawChests();
}

void SevenDayChallengePopup::DrawDays() {
    for (int day = 1; day <= Days; ++day) {
        Node& tab = DayTab(GetNode(), day);
        ShowSelected(tab, day == _selectedDay);
        // With current day 3, tabs 4 to 7 carry the lock. The red dot comes from the marks and is
        // independent of which tab is selected.
        tab.Find("lock").SetActive(day > _currentDay);
        tab.Find("redDot").SetActive(Data().DayMarks[static_cast<std::size_t>(day - 1)]);
    }
}

void SevenDayChallengePopup::DrawChests() {
    const std::vector<ChallengeChestData>& chests = Data().Chests;
    std::vector<int> thresholds;
    for (const ChallengeChestData& chest : chests) thresholds.push_back(chest.ribbonsRequired);
    // The fill calculation gets the thresholds in rising order, whatever order the chests came in.
    std::ranges::sort(thresholds);
    // A tooltip left open would keep showing the rewards from before this redraw.
    _backdrop.HideAllTooltips();
    // The chests stand where the bar's fill expects them: those past the steps are left as they are.
    for (std::size_t index = 0; index < std::min(ChestViews, chests.size()); ++index) {
        MilestoneChestView& view = *_chests[index];
        const ChallengeChestData& chest = chests[index];
        const bool gear = chest.showsEquipment && !chest.rewards.empty();
        // A copy, because the click is wrapped below. Wrapping it in the stored data would add
        // another layer at every redraw, and one tap would then be tracked several times.
        std::vector<RewardItemData> rewards = chest.rewards;
        // A locked piece of gear explains itself when tapped.
        if (gear && rewards.front().onClick)
            rewards.front().onClick = [explain = std::move(rewards.front().onClick)](Vec2 at) {
                Track(SevenDayChallengeLockedEquipment);
                explain(at);
            };
        // The claim callback captures the step number and not the chest, since the next refresh
        // replaces the vector that the chest reference points into. The int the view passes is
        // ignored: the handler needs the step, not the ribbon count.
        view.Refresh({.VisitedDaysRequired = chest.ribbonsRequired,
                      .State = chest.state,
                      .RewardDisplay = std::move(rewards),
                      .OnClaimRequested = [this, step = chest.step, gear](int) { HandleChestClaim(step, gear); },
                      .ShowsEquipment = chest.showsEquipment});
    }
    // The text stops at the total: 45 ribbons out of 40 read as "40". The bar is given the
    // uncapped count.
    const int shown = std::min(Data().CurrentRibbons, Data().TotalRibbons);
    Find<FillBar>("ribbonBar").SetValue(ChallengeTextUtil::CalculateRibbonProgress(Data().CurrentRibbons, thresholds));
    Find<Label>("ribbonText").SetText(fmt::format("{}", shown));
}

void SevenDayChallengePopup::HandleDayTap(int day) {
    if (day == _selectedDay) return;
    // A day still to come leaves the selection alone and just tells the player to come back: on
    // day 3, a tap on day 5 shows the message and emits nothing.
    if (day > _currentDay) {
        Track(SevenDayChallengeDayLockedTap);
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("SevenDayChallenge/ComeBackInTheFollowing")});
        return;
    }
    // Set before the signal, so that a listener who asks for SelectedDay already gets the new day.
    _selectedDay = day;
    DrawDays();
    Track(SevenDayChallengeDaySelectTap);
    OnDaySelected.Emit(day);
}

void SevenDayChallengePopup::HandleChestClaim(int step, bool gear) {
    // Gear chests are tracked under their own tap, but the claim request that follows is the same
    // for both kinds.
    Track(gear ? SevenDayChallengeClaimEquipment : SevenDayChallengeChestClaimTap);
    OnChestClaimRequested.Emit(step);
}

} // namespace vg
