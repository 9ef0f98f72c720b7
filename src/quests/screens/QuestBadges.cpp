/*
 * Decides when each of the three lobby badges is visible, when it shows a dot and what a tap
 * opens. The missions and season pass badges mostly pass the question on to their services, while
 * the seven-day badge works its answers out from the player's level, its repo and the config
 * tables. The badges that depend on time remember their last dot, so that a moment without a known
 * time does not make it flicker. Opening a badge hands back the task of the popup's handler.
 */
#include "quests/screens/QuestBadges.h"

#include "config/tables/QuestRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/PlayerDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "engine/scene/Node.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "platform/analytics/UIAnalytics.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "quests/screens/MissionHandler.h"
#include "quests/screens/MissionNotificationService.h"
#include "quests/screens/SeasonPassBadgeView.h"
#include "quests/screens/SeasonPassHandler.h"
#include "quests/screens/SevenDayChallengeHandler.h"
#include "ui/lobby/LobbyFeatureVisibility.h"

#include <algorithm>

namespace vg {

namespace {
constexpr auto MissionBadgeOpen = UIAnalytics::Tap::Sent("mission_badge_open");
constexpr auto SeasonPassOpen = UIAnalytics::Tap::Sent("season_pass_open");
constexpr auto SevenDayChallengeOpen = UIAnalytics::Tap::Sent("7day_open");
} // namespace

LobbyBadgeInfo MissionBadge::Info() const {
    return {.name = "missionBadge",
            .tapName = MissionBadgeOpen,
            .highlight = HighlightTargetId::MissionBadge,
            .needsClock = true};
}

bool MissionBadge::IsVisible() { return _deps.missions.ShouldDisplayBadge(); }

// The cached value is mutable because this query is const. If the dot was lit when the time became
// unavailable it stays lit, and before any successful check it is off.
bool MissionBadge::HasNotification() const {
    // Without a trusted time the dot keeps what it last showed.
    if (_deps.missions.IsTimeAvailable()) _lastHasNotification = _deps.missions.HasAnyMissionNotification();
    return _lastHasNotification;
}

std::string_view MissionBadge::Caption() const { return Loc::View("Missions/Badge"); }

// The missions' own answer, which also waits for their tables.
bool MissionBadge::HasTrustedTime(ITimestampProvider& /*clock*/) const { return _deps.missions.IsTimeAvailable(); }

// The handler's task is returned as it is, so it completes when the popup has closed.
Task<> MissionBadge::Open() { return _deps.popup.Execute(); }

LobbyBadgeInfo SeasonPassBadge::Info() const {
    return {.name = "seasonPassBadge",
            .side = BadgeSide::Right,
            .tapName = SeasonPassOpen,
            .needsClock = true,
            .prefab = "menu/season_pass_badge"};
}

bool SeasonPassBadge::IsVisible() { return _deps.seasonPass.ShouldShowBadge(); }

// Asks the service on every call and keeps no last value, unlike the other two badges.
bool SeasonPassBadge::HasNotification() const { return _deps.seasonPass.HasUnclaimedEarnedRewards(); }

Task<> SeasonPassBadge::Open() { return _deps.popup.Execute(); }

void SeasonPassBadge::Attach(Node& node) { node.Add<SeasonPassBadgeView>(_deps.seasonPass); }

LobbyBadgeInfo SevenDayChallengeBadge::Info() const {
    return {.name = "sevenDayChallengeBadge",
            .tapName = SevenDayChallengeOpen,
            .highlight = HighlightTargetId::SevenDayChallengeBadge,
            .needsClock = true};
}

// The lobby stands it up as it last decided, or from the opening that finds it newly reached; within that, it shows
// while the challenge's week runs.
bool SevenDayChallengeBadge::IsVisible() {
    constexpr FtueTriggerId Trigger = FtueTriggerId::SevenDayChallengeUnlock;
    const bool introduced = _deps.features.SevenDayChallenge() || _deps.unlocks.WasDueAtLastEvaluation(Trigger);
    // All four conditions must hold: introduced, level reached, a start recorded and time left. A
    // start timestamp of 0 counts as not started, and the comparison with an empty TimeSpan is
    // strict, so the badge disappears when exactly nothing remains.
    return introduced && _deps.player.GetData().level >= _deps.unlocks.GetUnlockLevel(Trigger) &&
           _deps.repo.GetData().startTimestamp >= 1 && _deps.challenge.GetTimeRemaining() > TimeSpan();
}

bool SevenDayChallengeBadge::HasNotification() const {
    const auto now = _deps.clock.TryGetUtcNow();
    // The login day cannot be worked out without the time, so the previous answer stands; it is
    // false before the first full check.
    if (!now) return _lastHasNotification;
    // Limits the challenges that count. On login day 3 a completed, unclaimed challenge of day 2
    // or 3 lights the dot, while one of day 4 does not, even if its progress is already
    // sufficient.
    const int currentDay = _deps.repo.GetLoginDays(*now);
    bool hasNews = false;
    // Walks the table in place: this is asked every frame.
    for (const ChallengeConfig& row : _deps.tables.database.challenges)
        hasNews = hasNews || (row.day <= currentDay && !_deps.challenge.IsChallengeClaimed(row.id) &&
                              _deps.challenge.IsChallengeComplete(row));
    // Read once before the loop, since every milestone row is compared with the same count.
    const int ribbons = _deps.challenge.GetCurrentRibbons();
    // If a step appears in several rows, only the first one counts, which the address comparison
    // checks. With 7 ribbons, a first row for step 1 that needs 10 and a second for step 1 that
    // needs 5 give no news: the first is out of reach and the second is not the first. The search
    // always finds something, because the row itself is in the table, and it runs only for rows
    // that pass the cheaper tests.
    for (const ChallengeMilestoneConfig& row : _deps.tables.database.challengeMilestones)
        hasNews = hasNews || (!_deps.repo.IsRewardStepClaimed(row.step) && ribbons >= row.ribbonsRequired &&
                              &row == &*std::ranges::find(_deps.tables.database.challengeMilestones, row.step,
                                                          &ChallengeMilestoneConfig::step));
    // Stored only after both tables have been walked, so the remembered value is always a complete
    // answer.
    _lastHasNotification = hasNews;
    return hasNews;
}

// _countdown is a mutable member because this const method has it produce the text that the
// returned view refers to.
std::string_view SevenDayChallengeBadge::Caption() const { return _countdown.Show(_deps.challenge.GetTimeRemaining()); }

Task<> SevenDayChallengeBadge::Open() { return _deps.popup.Execute(); }

} // namespace vg
