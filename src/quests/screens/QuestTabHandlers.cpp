/*
 * Fills the quest tabs of the missions popup and carries out what their cards and chests ask for.
 * Each handler builds card models from its service, sorts them by claim state and hands them to
 * the popup's list, then rebuilds them whenever its repo reports a change. A claim looks the quest
 * up by id, lets the service accept or refuse it, and then runs the reward popup. Callbacks are
 * bound through the owner scope of the shared context, and the subscriptions are kept as members
 * of the handler.
 */
#include "quests/screens/QuestTabHandlers.h"

#include "base/container/Handler.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardItem.h"
#include "core/messages/MenuMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/quests/AchievementsDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "quests/rules/AchievementsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/screens/MissionPopup.h"
#include "quests/screens/QuestCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vg {
namespace {

// The number of chest slots a milestone row fills; steps beyond it are not shown.
constexpr std::size_t ShownChests = 5;

std::vector<RewardItemData> Display(const QuestTabContext& context, const std::vector<RewardItem>& items) {
    return ToRewardTiles(context.factory, context.display, items);
}

// Stable, so cards in the same state keep the order in which the service listed them.
void SortByState(std::vector<QuestCardModel>& cards) {
    std::ranges::stable_sort(cards, {}, [](const QuestCardModel& card) { return GetStatePriority(card.state); });
}

/// Closes the popup and goes where the quest is advanced.
void GoNow(const QuestTabContext& context, ChallengeType type) {
    // The popup is told to close before the navigation command goes out.
    context.popup.OnClosePressed();
    context.router.Publish(NavigateFromChallengeTypeCommand{type});
}

} // namespace

// Items that do not make a valid reward are left out, so the result can be shorter than the input
// and a tile's index need not be its item's index.
std::vector<RewardItemData> ToRewardTiles(const RewardFactory& factory, const RewardDisplayService& display,
                                          const std::vector<RewardItem>& items) {
    std::vector<RewardItemData> tiles;
    for (const RewardItem& item : items) {
        const Reward reward = factory.Create(item);
        if (reward.IsValid()) tiles.push_back(display.ToRewardItemData(reward));
    }
    return tiles;
}

// Subscribes first and then draws the first state. SetItems puts the list at its top here, while
// later changes go through Refresh and leave the scroll position alone.
PeriodicQuestHandler::PeriodicQuestHandler(QuestTabContext context, Setup setup) : _context(context), _setup(setup) {
    _subscriptions.push_back(_setup.repo.OnDataChanged.Subscribe(_context.owner.Bind([this] { Refresh(); })));
    _setup.milestoneRow.Initialize(BuildMilestoneRowData());
    _setup.list.SetItems(BuildQuestList());
}

// Progress is kept by quest type, not by quest. With a counter of 3, two quests of the same type
// with targets 3 and 5 read 3/3 and 3/5.
std::vector<QuestCardModel> PeriodicQuestHandler::BuildQuestList() const {
    std::vector<QuestCardModel> cards;
    for (const PeriodicQuestConfig* quest : _setup.service.GetAllQuests()) {
        const std::string key = _setup.descriptionKey(quest->id);
        cards.push_back({.id = quest->id,
                         .description = Loc::Get(key, quest->description),
                         .currentProgress = _setup.service.GetProgress(quest->type),
                         .targetProgress = quest->target,
                         .state = _setup.service.GetState(*quest),
                         .rewards = Display(_context, {{"ribbon", quest->rewardAmount}}),
                         .rewardCaptions = {fmt::format("{}", quest->rewardAmount)}});
    }
    SortByState(cards);
    return cards;
}

// Reuses the row view of the login calendar with ribbons in place of days: TotalVisitedDays
// carries the ribbon count and VisitedDaysRequired the ribbons a step needs.
MilestoneRowViewData PeriodicQuestHandler::BuildMilestoneRowData() {
    MilestoneRowViewData row{
        .TotalVisitedDays = _setup.service.GetCurrentRibbons(),
        .Progress = _setup.service.GetMilestoneProgress(),
        .GetTimeUntilNextClaim = [&service = _setup.service] { return service.GetTimeUntilNextClaim(); }};
    const std::vector<int>& steps = _setup.service.GetMilestoneSteps();
    // With seven steps the first five are shown; with three, the last two slots keep their default
    // value.
    for (std::size_t slot = 0; slot < std::min(steps.size(), ShownChests); ++slot)
        row.Chests[slot] = MilestoneChestViewData{
            .VisitedDaysRequired = steps[slot],
            .State = _setup.service.GetMilestoneState(steps[slot]),
            .RewardDisplay = Display(_context, _setup.service.GetMilestoneRewards(steps[slot])),
            .OnClaimRequested = _context.owner.Bind(this, &PeriodicQuestHandler::HandleMilestoneClaim)};
    return row;
}

void PeriodicQuestHandler::Refresh() {
    _setup.list.Refresh(BuildQuestList());
    _setup.milestoneRow.Refresh(BuildMilestoneRowData());
}

// The id is taken by value because a coroutine can outlive the argument of its caller.
Task<> PeriodicQuestHandler::HandleClaimClicked(std::string questId) {
    const PeriodicQuestConfig* quest = _setup.service.FindQuest(questId);
    if (!quest) {
        GameLogger::LogWarning(_setup.tag, "[{0}] Config not found: {1}", _setup.logName, questId);
        co_return;
    }
    // Copied before the claim, so the reward shown afterwards does not need the config row again.
    const int ribbons = quest->rewardAmount;
    // The card already drew itself as claimed at the tap. When the claim is refused, rebuilding
    // from the service puts the real state back; without it the card would go on looking claimed.
    if (!_setup.service.TryClaim(*quest)) {
        Refresh();
        co_return;
    }
    // The ribbons are counted already: the popup only shows them fly.
    co_await _context.rewardHandler.Execute(std::vector{Reward::Ribbon(ribbons)});
}

void PeriodicQuestHandler::HandleGoNowClicked(const std::string& questId) {
    const PeriodicQuestConfig* quest = _setup.service.FindQuest(questId);
    if (!quest) {
        GameLogger::LogWarning(_setup.tag, "[{0}] Config not found for Go Now: {1}", _setup.logName, questId);
        return;
    }
    GameLogger::Log(_setup.tag, "[{0}] Go Now clicked for {1}", _setup.logName, EnumName(quest->type));
    GoNow(_context, quest->type);
}

// Unlike a quest's ribbons, a chest's rewards are granted here, after the service has accepted the
// claim. The reward popup receives what Grant returned, not what the table listed, and a refused
// claim, an empty row list or an empty grant ends without a popup.
Task<> PeriodicQuestHandler::HandleMilestoneClaim(int ribbonStep) {
    const auto rows = _setup.service.TryClaimMilestone(ribbonStep);
    if (!rows || rows->empty()) co_return;
    const std::vector<Reward> granted = _context.grants.Grant(_context.factory.Create(*rows), _setup.chestSource);
    if (granted.empty()) co_return;
    GameLogger::Log(_setup.tag, "[{0}] Claimed milestone {1}", _setup.logName, ribbonStep);
    co_await _context.rewardHandler.Execute(granted);
}

// Listens to its own commands on the router, while the constructor of PeriodicQuestHandler
// subscribes only to its repo and leaves the routing of clicks to others. The list is filled last,
// once everything is subscribed.
AchievementHandler::AchievementHandler(Deps deps, QuestTabContext context) : _context(context), _service(deps.service) {
    QuestCardList& list = _context.popup.AchievementAdapter();
    TaskScope& owner = _context.owner;
    _subscriptions.push_back(_context.router.Subscribe<ClaimAchievementCommand>(owner.Bind(
        [this](const ClaimAchievementCommand& command) { return HandleClaimClicked(command.AchievementId); })));
    _subscriptions.push_back(_context.router.Subscribe<GoNowFromAchievementCommand>(
        owner.Bind([this](const GoNowFromAchievementCommand& command) { HandleGoNowClicked(command.AchievementId); })));
    _subscriptions.push_back(deps.repo.OnDataChanged.Subscribe(owner.Bind([this] { Refresh(); })));
    list.SetItems(BuildAchievementList());
}

// Shows one card for each achievement type instead of one for each tier. Tiers are grouped by
// type, each group is sorted so that the tier to show comes first, and the chosen cards are then
// sorted among themselves.
std::vector<QuestCardModel> AchievementHandler::BuildAchievementList() const {
    struct Entry {
        const AchievementConfig* config;
        ClaimState state;
    };
    // One group for each counter, in the order in which the table first names it.
    std::vector<std::vector<Entry>> groups;
    std::map<ChallengeType, std::size_t> groupOf;
    for (const AchievementConfig* config : _service.GetAllAchievements()) {
        // The size before insertion is the index the new group is about to get. Types A, B, A give
        // 0, 1 and then 0 again, because try_emplace leaves an existing entry untouched and isNew
        // is false.
        const auto [group, isNew] = groupOf.try_emplace(config->type, groups.size());
        if (isNew) groups.emplace_back();
        groups[group->second].push_back({config, _service.GetState(*config)});
    }
    std::vector<std::pair<QuestCardModel, int>> cards;
    for (std::vector<Entry>& group : groups) {
        // What can be claimed, then the lowest tier to do; with every tier claimed, the highest.
        std::ranges::stable_sort(group, [](const Entry& a, const Entry& b) {
            if (GetStatePriority(a.state) != GetStatePriority(b.state))
                return GetStatePriority(a.state) < GetStatePriority(b.state);
            // Looks only at the state of a, which is consistent as long as Claimed has a priority
            // of its own: the test above has then already separated a claimed entry from an
            // unclaimed one.
            return a.state == ClaimState::Claimed ? a.config->tier > b.config->tier : a.config->tier < b.config->tier;
        });
        // There is always a front entry, because a group is created only together with its first
        // one.
        const AchievementConfig& shown = *group.front().config;
        const std::string key = LocKeys::Achievement(EnumName(shown.type));
        cards.emplace_back(QuestCardModel{.id = shown.id,
                                          .description = Loc::FormatWithFallback(key, shown.description, shown.target),
                                          .currentProgress = _service.GetProgress(shown.type),
                                          .targetProgress = shown.target,
                                          .state = group.front().state,
                                          .rewards = Display(_context, {{shown.rewardType, shown.rewardAmount}})},
                           shown.categoryPriority);
    }
    // State decides first and the lower categoryPriority second, so a claimable card of priority 9
    // comes before a locked one of priority 1. Full ties keep the table's order of types.
    std::ranges::stable_sort(cards, [](const auto& a, const auto& b) {
        return std::pair(GetStatePriority(a.first.state), a.second) <
               std::pair(GetStatePriority(b.first.state), b.second);
    });
    std::vector<QuestCardModel> models;
    // The priority was needed only for sorting and is dropped here, since the card model has no
    // field for it.
    for (auto& [card, priority] : cards) models.push_back(std::move(card));
    return models;
}

void AchievementHandler::Refresh() { _context.popup.AchievementAdapter().Refresh(BuildAchievementList()); }

Task<> AchievementHandler::HandleClaimClicked(std::string achievementId) {
    const AchievementConfig* config = _service.FindAchievement(achievementId);
    if (!config) {
        GameLogger::LogWarning("ACHIEVEMENTS", "[AchievementHandler] Config not found: {0}", achievementId);
        co_return;
    }
    // Made before the claim, but used only if the claim succeeds.
    const Reward reward = _context.factory.Create(RewardItem{config->rewardType, config->rewardAmount});
    // A refusal redraws the list, which undoes the claimed look the card took on at the tap.
    if (!_service.TryClaim(*config)) {
        Refresh();
        co_return;
    }
    // Only runs the reward popup: this method does not call Grant, as a milestone claim does.
    co_await _context.rewardHandler.Execute(std::vector{reward});
}

void AchievementHandler::HandleGoNowClicked(const std::string& achievementId) {
    const AchievementConfig* config = _service.FindAchievement(achievementId);
    // An unknown id is logged and ends here, so the popup stays open and no navigation is
    // published.
    if (!config) {
        GameLogger::LogWarning("ACHIEVEMENTS", "[AchievementHandler] Config not found for Go Now: {0}", achievementId);
        return;
    }
    GameLogger::Log("ACHIEVEMENTS", "[AchievementHandler] Go Now clicked for {0}", EnumName(config->type));
    GoNow(_context, config->type);
    GameLogger::Log("ACHIEVEMENTS", "[AchievementHandler] NavigateFromChallengeTypeCommand published for {0}",
                    EnumName(config->type));
}

} // namespace vg
