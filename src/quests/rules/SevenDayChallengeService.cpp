/*
 * Runs a week of challenges by comparing repository values with the targets in the config tables.
 * Progress is computed on each query, while claims, ribbons, kills, opened chests and the start
 * time are kept in the repository. Claiming a challenge adds ribbons, and the ribbon total in turn
 * opens milestone steps. RecordStartDate begins the week, and the reminders are planned from that
 * stored start, so it has to be written before they are scheduled.
 */
#include "quests/rules/SevenDayChallengeService.h"

#include "base/signals/Router.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardItem.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/TrackingMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/notifications/INotificationService.h"
#include "quests/rules/SevenDayChallengeAnalytics.h"

#include <set>

namespace vg {

// The handler captures this, so the service must stay at its address while subscribed.
SevenDayChallengeService::SevenDayChallengeService(Deps deps) : _deps(deps) {
    _kills = _deps.router.Subscribe<EnemyKillsFlushedCommand>(
        [this](const EnemyKillsFlushedCommand& command) { _deps.repo.AddKills(command.killCount); });
}

void SevenDayChallengeService::OnGameReady() {
    // The reminders fire by the device's calendar, which may have moved against the game's time since they were set:
    // each start sets them again from the week's start, as long as the week runs.
    const auto now = _deps.clock.TryGetUtcNow();
    // A restarted week is rescheduled even when no time is available. Otherwise the week must have
    // a start, the clock must answer and time must remain; now is tested before it is
    // dereferenced.
    if (_deps.repo.WasRestarted() ||
        (_deps.repo.GetData().startTimestamp != 0 && now && _deps.repo.GetTimeRemaining(*now) > TimeSpan()))
        ScheduleNotifications();
}

std::int64_t SevenDayChallengeService::GetCurrentValue(ChallengeType type) const {
    const SevenDayChallengeDataRepo& repo = _deps.repo;
    switch (type) {
    case ChallengeType::Login: return GetLoginDays();
    case ChallengeType::XpLevel: return repo.GetXpLevel();
    case ChallengeType::Evolution: return repo.GetEvolutions();
    case ChallengeType::MajorEvolution: return repo.GetMajorEvolutions();
    case ChallengeType::EquipSingleQuality: return repo.GetHighestSingleEquippedRarity();
    case ChallengeType::EquipSingleLevel: return repo.GetHighestSingleEquippedLevel();
    case ChallengeType::EquipFullSetQuality: return repo.GetHighestFullSetRarity();
    case ChallengeType::EquipFullSetLevel: return repo.GetHighestFullSetLevel();
    case ChallengeType::Kills: return repo.GetLifetimeKills();
    case ChallengeType::GoldObtained: return repo.GetLifetimeGoldObtained();
    case ChallengeType::GemsObtained: return repo.GetLifetimeGemsObtained();
    case ChallengeType::ChapterCleared: return repo.GetHighestChapter();
    case ChallengeType::ChestsOpened: return repo.GetChestsOpened();
    // A type not handled above stays at 0, so a challenge of that type with a target of 1 or more
    // cannot complete.
    default: return 0;
    }
}

// Nothing is stored on completion: the present value is compared each time, and overshooting
// counts, as with 12 kills against a target of 10.
bool SevenDayChallengeService::IsChallengeComplete(const ChallengeConfig& config) const {
    return GetCurrentValue(config.type) >= config.target;
}

bool SevenDayChallengeService::IsChallengeClaimed(std::string_view id) const {
    return _deps.repo.IsChallengeClaimed(id);
}

// Without a time the result is 0, so login challenges with a target of 1 or more read as
// incomplete until the clock answers.
int SevenDayChallengeService::GetLoginDays() const {
    const auto now = _deps.clock.TryGetUtcNow();
    return now ? _deps.repo.GetLoginDays(*now) : 0;
}

TimeSpan SevenDayChallengeService::GetTimeRemaining() const {
    const auto now = _deps.clock.TryGetUtcNow();
    return now ? _deps.repo.GetTimeRemaining(*now) : TimeSpan();
}

std::vector<ChallengeConfig> SevenDayChallengeService::GetChallengesForDay(int day) const {
    std::vector<ChallengeConfig> rows;
    for (const ChallengeConfig& row : _deps.tables.database.challenges)
        if (row.day == day) rows.push_back(row);
    return rows;
}

// Points into the table, not at a copy, so it holds only while the rows stay in place. The first
// match wins; an unknown id gives null.
const ChallengeConfig* SevenDayChallengeService::GetChallengeById(std::string_view id) const {
    for (const ChallengeConfig& row : _deps.tables.database.challenges)
        if (row.id == id) return &row;
    return nullptr;
}

int SevenDayChallengeService::GetTotalRibbonsForAllDays() const {
    int total = 0;
    for (const ChallengeConfig& row : _deps.tables.database.challenges) total += row.ribbons;
    return total;
}

int SevenDayChallengeService::GetCurrentRibbons() const { return _deps.repo.GetRibbons(); }

// A step has one row per reward, so its number can repeat. The set removes repeats and sorts: rows
// for 2, 1 and 1 give 1, 2.
std::vector<int> SevenDayChallengeService::GetMilestoneSteps() const {
    std::set<int> steps;
    for (const ChallengeMilestoneConfig& row : _deps.tables.database.challengeMilestones) steps.insert(row.step);
    return {steps.begin(), steps.end()};
}

std::vector<ChallengeMilestoneConfig> SevenDayChallengeService::GetMilestoneRewardsByStep(int step) const {
    std::vector<ChallengeMilestoneConfig> rows;
    for (const ChallengeMilestoneConfig& row : _deps.tables.database.challengeMilestones)
        if (row.step == step) rows.push_back(row);
    return rows;
}

std::vector<RewardItem>
SevenDayChallengeService::ConvertMilestonesToRewardItems(const std::vector<ChallengeMilestoneConfig>& rows) {
    std::vector<RewardItem> items;
    for (const ChallengeMilestoneConfig& row : rows) items.push_back({row.rewardType, row.rewardAmount});
    return items;
}

// No value means the claim was refused; an empty list means it succeeded but paid nothing.
std::optional<std::vector<RewardItem>> SevenDayChallengeService::TryClaimChallenge(const ChallengeConfig& config) {
    if (IsChallengeClaimed(config.id) || !IsChallengeComplete(config)) return std::nullopt;
    std::vector<RewardItem> items;
    if (config.gems > 0) items.push_back({"gem", config.gems});
    if (config.ribbons > 0) {
        _deps.repo.AddRibbons(config.ribbons);
        _deps.analytics.LogEarnEvent("7day_badge", "7day_reward", config.ribbons);
        // Already credited above, so this entry only tells the caller what was won; granting it
        // again would count the ribbons twice.
        items.push_back({"ribbon", config.ribbons});
    }
    // From here on a second call for the same id is refused by the check at the top.
    _deps.repo.ClaimChallenge(config.id);
    _deps.challengeAnalytics.LogClaim(GetLoginDays(), config.id, config.day, config.target);
    return items;
}

// Ribbons are compared and not deducted, so a player with 40 can claim both a step needing 30 and
// one needing 40.
std::optional<std::vector<RewardItem>> SevenDayChallengeService::TryClaimMilestone(int step) {
    const std::vector<ChallengeMilestoneConfig> rows = GetMilestoneRewardsByStep(step);
    if (rows.empty()) return std::nullopt;
    // The first row's requirement stands for the whole step, so the rows of a step should agree on
    // it. The empty check above must come first, as front needs a row.
    if (_deps.repo.IsRewardStepClaimed(step) || GetCurrentRibbons() < rows.front().ribbonsRequired) return std::nullopt;
    _deps.repo.ClaimRewardStep(step);
    return ConvertMilestonesToRewardItems(rows);
}

void SevenDayChallengeService::AddChestOpened() { _deps.repo.AddChestOpened(); }

// Without a time nothing is recorded or scheduled, and the week has not begun; the caller has to
// try again later.
void SevenDayChallengeService::RecordStartDate() {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return;
    _deps.repo.RecordStartDate(*now);
    ScheduleNotifications();
}

// Plans seven reminders: ids 3005 to 3010 at the end of days 1 to 6, and 3004 at six and a half
// days. If 90000 seconds have passed, day 1 is 3600 seconds overdue and is cancelled, while day 2
// is set for 82800 seconds ahead.
void SevenDayChallengeService::ScheduleNotifications() {
    constexpr std::int64_t Day = 86400;
    // From the start rather than from now, for a week that began earlier in this run of the game.
    const std::int64_t sinceStart = _deps.clock.GetUtcNow().ToUnixSeconds() - _deps.repo.GetData().startTimestamp;
    const std::string newDayTitle = Loc::Get("SevenDayChallenge/NewDayUnlocked");
    const std::string newDayBody = Loc::Get("SevenDayChallenge/TodaySMissionsAreReady");
    // Held until the function returns, so all seven calls below fall within the same hold.
    const Guard oneWrite = _deps.notifications.HoldWrites();
    // A reminder whose moment has come goes, rather than staying where an earlier calendar put it.
    const auto schedule = [&](int id, const std::string& title, const std::string& body, std::int64_t in) {
        if (in < 1)
            _deps.notifications.CancelNotification(id);
        else
            _deps.notifications.ScheduleNotification(id, title, body, in);
    };
    for (int day = 1; day <= 6; ++day) schedule(3004 + day, newDayTitle, newDayBody, day * Day - sinceStart);
    // The multiplication comes before the division because 13 / 2 in integers would give 6 days
    // instead of 6.5.
    schedule(3004, Loc::Get("SevenDayChallenge/EndingSoon"), Loc::Get("SevenDayChallenge/LastDayToClaimYour"),
             13 * Day / 2 - sinceStart);
}

} // namespace vg
