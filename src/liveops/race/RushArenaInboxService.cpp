/*
 * Turns a race's ranking notification into inbox mail with texts and rewards. The board id in the
 * notification decides between daily and event, and the rank then picks the rewards from the
 * remote config. The same reward lookup serves the rewards popup, so both show the same prizes for
 * a rank.
 */
#include "liveops/race/RushArenaInboxService.h"

#include "backend/server/RushArenaRecords.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/remote/RemoteConfig.h"
#include "inbox/RankingMail.h"

namespace vg {
namespace {

constexpr RankingMailTexts DailyTexts{"RushArenaInbox/VeilgateRushDailyRanking",
                                      "RushArenaInbox/DearHeroTheDailyVeilgate", "Common/VeilgateHollowmarkTeam"};
constexpr RankingMailTexts EventTexts{"Common/VeilgateRushRanking", "RushArenaInbox/DearHeroTheVeilgateRush",
                                      "Common/VeilgateHollowmarkTeam"};

// An id without "daily" in it counts as the event board: "rush_arena_total_v1" gives false, and so
// does an empty id.
bool IsDaily(std::string_view leaderboardId) { return leaderboardId.find("daily") != std::string_view::npos; }

} // namespace

void RushArenaInboxService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remote) {
    // Keeps a pointer, not a copy, so the remote config must outlive this service. Until this
    // runs, rank lookups return no rewards.
    _config = &remote.rushArenaConfig;
}

std::vector<RewardItem> RushArenaInboxService::GetRewardsForRank(std::string_view leaderboardId, int rank) const {
    if (!_config) return {};
    return RewardsForRank(IsDaily(leaderboardId) ? _config->dailyRewards : _config->eventRewards, rank,
                          &RushArenaRewardEntry::from, &RushArenaRewardEntry::to);
}

bool RushArenaInboxService::TryResolve(const InboxNotification& notification, RushArenaInboxContent& content) const {
    // Reset first, so that a failed call leaves nothing of an earlier mail in the caller's record.
    content = {};
    if (notification.content.empty()) return false;
    RushArenaMailContent ranking;
    try {
        ranking = FromJsonText<RushArenaMailContent>(notification.content, "rush arena mail");
    } catch (const std::exception&) {
        GameLogger::LogWarning("INBOX", "[RushArenaInboxService] Could not parse content: {0}", notification.content);
        return false;
    }
    const bool daily = IsDaily(ranking.leaderboard_id);
    // The source passed here is not carried into the content; the other overload sets it from the
    // daily flag.
    InboxMail mail = RankingMail(ranking.rank, daily ? DailyTexts : EventTexts,
                                 GetRewardsForRank(ranking.leaderboard_id, ranking.rank), RewardSource{});
    content = {.rank = ranking.rank,
               .title = std::move(mail.title),
               .body = std::move(mail.body),
               .sender = std::move(mail.sender),
               .rewards = std::move(mail.rewards),
               .isDaily = daily};
    return true;
}

std::optional<InboxMail> RushArenaInboxService::TryResolve(const InboxNotification& notification) const {
    RushArenaInboxContent content;
    if (!TryResolve(notification, content)) return std::nullopt;
    return InboxMail{.title = std::move(content.title),
                     .body = std::move(content.body),
                     .sender = std::move(content.sender),
                     .rewards = std::move(content.rewards),
                     .source = content.isDaily ? RewardSource::RushArenaDaily : RewardSource::RushArenaPeriodic};
}

} // namespace vg
