/*
 * Runs one showing of the seven-day challenge: builds cards, chests and day marks from the
 * challenge service and the repo, shows them, and answers the popup's signals until it closes.
 * Claims go through the service's TryClaim methods, and what these return is granted and then
 * displayed by Pay. Changes of the stored data and finished syncs lead to RefreshPopup, which
 * rebuilds everything from the same builders. The shared _popup pointer is set only while Execute
 * is running, so handlers check it before use.
 */
#include "quests/screens/SevenDayChallengeHandler.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardItem.h"
#include "core/messages/MenuMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/RewardSource.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "quests/rules/SevenDayChallengeSyncService.h"
#include "quests/screens/ChallengeTextUtil.h"
#include "quests/screens/QuestTabHandlers.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

Task<> SevenDayChallengeHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<SevenDayChallengePopup>();
    if (!_popup) co_return;
    // Lives in the coroutine's frame, so the handlers stay subscribed across the wait below and
    // are let go when Execute ends.
    Subscriptions subscriptions;
    subscriptions.push_back(
        _popup->Challenges().OnClaim.Subscribe(Bind(this, &SevenDayChallengeHandler::HandleClaimRequested)));
    subscriptions.push_back(
        _popup->Challenges().OnGoNow.Subscribe(Bind(this, &SevenDayChallengeHandler::HandleGoNowRequested)));
    subscriptions.push_back(
        _popup->OnChestClaimRequested.Subscribe(Bind(this, &SevenDayChallengeHandler::HandleChestClaimRequested)));
    // Choosing a day replaces the cards alone; ribbons, chests and marks don't depend on the
    // selected day.
    subscriptions.push_back(_popup->OnDaySelected.Subscribe(Bind([this](int day) {
        if (_popup) _popup->ShowChallenges(BuildChallengeModels(day));
    })));
    subscriptions.push_back(_deps.repo.OnDataChanged.Subscribe(Bind([this] { RefreshPopup(); })));
    subscriptions.push_back(_deps.sync.OnDataSynced.Subscribe(Bind([this] { RefreshPopup(); })));

    // Read once, so that the cards, the current day and the marks of this showing agree even if
    // midnight passes in between.
    const int day = GetCurrentDay();
    co_await _popup->ShowUntilClosed({.Challenges = BuildChallengeModels(day),
                                      .CurrentRibbons = _deps.challenge.GetCurrentRibbons(),
                                      .TotalRibbons = _deps.challenge.GetTotalRibbonsForAllDays(),
                                      .TimeRemaining = _deps.challenge.GetTimeRemaining(),
                                      .CurrentDay = day,
                                      .Chests = BuildChests(),
                                      .DayMarks = BuildDayMarks(day)});
    // From here on a late data change finds no popup, and RefreshPopup returns at once.
    _popup = nullptr;
}

std::vector<QuestCardModel> SevenDayChallengeHandler::BuildChallengeModels(int day) const {
    std::vector<QuestCardModel> cards;
    for (const ChallengeConfig& row : _deps.challenge.GetChallengesForDay(day)) {
        // Both are always shown, an "x0" too.
        std::vector<RewardItemData> tiles;
        // The order is fixed, ribbons before gems, and the captions below follow it one for one.
        for (const RewardItem& reward : {RewardItem{"ribbon", row.ribbons}, RewardItem{"gem", row.gems}})
            tiles.push_back(_deps.display.ToRewardItemData(_deps.factory.Create(reward)));
        // The card writes its ribbons and gems close to their "x".
        std::vector<std::string> captions;
        for (const RewardItemData& tile : tiles) captions.push_back(fmt::format("x{}", tile.amount));
        // Claimed is tested before complete when the state is chosen, since a claimed challenge
        // normally still meets its target: progress 5 of 5 is Claimable before the claim and
        // Claimed after it. Login challenges get no go-now button.
        const bool isClaimed = _deps.challenge.IsChallengeClaimed(row.id);
        const bool isComplete = _deps.challenge.IsChallengeComplete(row);
        cards.push_back({.id = row.id,
                         .description = Loc::FormatWithFallback(LocKeys::Challenge(EnumName(row.type)), row.description,
                                                                row.target),
                         .currentProgress = _deps.challenge.GetCurrentValue(row.type),
                         .targetProgress = row.target,
                         .state = isClaimed    ? ClaimState::Claimed
                                  : isComplete ? ClaimState::Claimable
                                               : ClaimState::Locked,
                         .rewards = std::move(tiles),
                         .rewardCaptions = std::move(captions),
                         .canGoNow = row.type != ChallengeType::Login});
    }
    // Stable, so cards of equal priority keep the order in which the service lists them.
    std::ranges::stable_sort(cards, ChallengeTextUtil::ComparePriority);
    return cards;
}

std::vector<ChallengeChestData> SevenDayChallengeHandler::BuildChests() const {
    std::vector<ChallengeChestData> chests;
    const int ribbons = _deps.challenge.GetCurrentRibbons();
    for (const int step : _deps.challenge.GetMilestoneSteps()) {
        const auto rows = _deps.challenge.GetMilestoneRewardsByStep(step);
        // A step without reward rows gets no chest, which also keeps front() below valid.
        if (rows.empty()) continue;
        // The first row speaks for the whole step; the ribbon counts of its other rows aren't
        // read.
        const int required = rows.front().ribbonsRequired;
        const std::vector<RewardItem> items = SevenDayChallengeService::ConvertMilestonesToRewardItems(rows);
        // Only the first item decides whether the chest shows gear, so a piece of equipment
        // further back doesn't count.
        const bool isGear = !items.empty() && _deps.factory.Create(items.front()).kind == RewardKind::Equipment;
        chests.push_back({.step = step,
                          .ribbonsRequired = required,
                          .state = _deps.repo.IsRewardStepClaimed(step) ? ClaimState::Claimed
                                   : ribbons >= required                ? ClaimState::Claimable
                                                                        : ClaimState::Locked,
                          .rewards = ToRewardTiles(_deps.factory, _deps.display, items),
                          .showsEquipment = isGear});
    }
    // The popup assigns chests to its views by position, so they must run from the lowest ribbon
    // requirement to the highest. With 20 ribbons, chests at 10 and 20 are open to claim and one
    // at 30 is locked.
    std::ranges::stable_sort(chests, {}, &ChallengeChestData::ribbonsRequired);
    return chests;
}

int SevenDayChallengeHandler::GetCurrentDay() const { return _deps.repo.GetLoginDays(_deps.clock.GetUtcNow()); }

// Days count from 1 and the array from 0: day 3 is stored in slot 2. On day 3, slots 3 to 6 are
// false whatever their progress.
std::array<bool, 7> SevenDayChallengeHandler::BuildDayMarks(int currentDay) const {
    std::array<bool, 7> marks{};
    for (int day = 1; day <= 7; ++day)
        marks[static_cast<std::size_t>(day - 1)] = HasClaimableChallengeForDay(day, currentDay);
    return marks;
}

bool SevenDayChallengeHandler::HasClaimableChallengeForDay(int day, int currentDay) const {
    // Progress can complete a later day's challenge early, but the day gets no mark until it has
    // come.
    if (day > currentDay) return false;
    return std::ranges::any_of(_deps.challenge.GetChallengesForDay(day), [this](const ChallengeConfig& row) {
        return !_deps.challenge.IsChallengeClaimed(row.id) && _deps.challenge.IsChallengeComplete(row);
    });
}

// Cards are built for the day the player is looking at, marks for today: someone who views day 2
// on day 5 stays on day 2 while the marks cover days 1 to 5.
void SevenDayChallengeHandler::RefreshPopup() {
    if (!_popup) return;
    _popup->RefreshPopup(BuildChallengeModels(_popup->SelectedDay()), _deps.challenge.GetCurrentRibbons(),
                         _deps.challenge.GetTotalRibbonsForAllDays(), BuildChests(), BuildDayMarks(GetCurrentDay()));
}

// Takes the id by value because a coroutine can outlive the string its caller passed; the go-now
// handler isn't one and can use a reference.
Task<> SevenDayChallengeHandler::HandleClaimRequested(std::string id) {
    const ChallengeConfig* row = _deps.challenge.GetChallengeById(id);
    if (!row) co_return;
    const auto items = _deps.challenge.TryClaimChallenge(*row);
    // Nothing to pay out means the card may show an outdated state, so it is drawn anew. After a
    // successful claim the redraw is left to the data subscriptions in Execute.
    if (!items || items->empty()) {
        RefreshPopup();
        co_return;
    }
    GameLogger::Log("CHALLENGE", "[SevenDayChallengeHandler] Claimed challenge: {0}", id);
    co_await Pay(*items);
}

Task<> SevenDayChallengeHandler::HandleChestClaimRequested(int step) {
    const auto items = _deps.challenge.TryClaimMilestone(step);
    // A refused claim and a step without items both end here, with nothing logged or paid.
    if (!items || items->empty()) co_return;
    GameLogger::Log("CHALLENGE", "[SevenDayChallengeHandler] Claimed milestone: step {0}", step);
    co_await Pay(*items);
}

void SevenDayChallengeHandler::HandleGoNowRequested(const std::string& id) {
    const ChallengeConfig* row = _deps.challenge.GetChallengeById(id);
    // An unknown id, or a tap that comes when no popup is held, neither hides nor navigates.
    if (!row || !_popup) return;
    _popup->Hide();
    _deps.router.Publish(NavigateFromChallengeTypeCommand{row->type});
}

Task<> SevenDayChallengeHandler::Pay(std::vector<RewardItem> items) {
    // Grants before showing, so the rewards are already the player's while the display runs. The
    // display gets the list that Grant returns, not the requested items.
    const std::vector<Reward> granted =
        _deps.grants.Grant(_deps.factory.Create(items), RewardSource::SevenDayChallenge);
    co_await _deps.rewardHandler.Execute(granted);
}

} // namespace vg
