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

bool IsDaily(std::string_view leaderboardId) { return leaderboardId.find("daily") != std::string_view::npos; }

} // namespace

void RushArenaInboxService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remote) {
    _config = &remote.rushArenaConfig;
}

std::vector<RewardItem> RushArenaInboxService::GetRewardsForRank(std::string_view leaderboardId, int rank) const {
    if (!_config) return {};
    return RewardsForRank(IsDaily(leaderboardId) ? _config->dailyRewards : _config->eventRewards, rank,
                          &RushArenaRewardEntry::from, &RushArenaRewardEntry::to);
}

std::optional<InboxMail> RushArenaInboxService::TryResolve(const InboxNotification& notification) const {
    if (notification.content.empty()) return std::nullopt;
    RushArenaMailContent content;
    try {
        content = FromJsonText<RushArenaMailContent>(notification.content, "rush arena mail");
    } catch (const std::exception&) {
        GameLogger::LogWarning("INBOX", "[RushArenaInboxService] Could not parse content: {0}", notification.content);
        return std::nullopt;
    }
    const bool daily = IsDaily(content.leaderboard_id);
    return RankingMail(content.rank, daily ? DailyTexts : EventTexts,
                       GetRewardsForRank(content.leaderboard_id, content.rank),
                       daily ? RewardSource::RushArenaDaily : RewardSource::RushArenaPeriodic);
}

} // namespace vg
