#include "pvp/arena/PvpArenaRankingMails.h"

#include "backend/server/ArenaRecords.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "inbox/RankingMail.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"

namespace vg {
namespace {

constexpr RankingMailTexts DailyTexts{"PvpArenaMail/DailyTitle", "PvpArenaMail/DailyBody", "PvpArenaMail/Sender"};
constexpr RankingMailTexts WeeklyTexts{"PvpArenaMail/WeeklyTitle", "PvpArenaMail/WeeklyBody", "PvpArenaMail/Sender"};

} // namespace

std::optional<InboxMail> PvpArenaRankingMails::TryResolve(const InboxNotification& notification) const {
    ArenaRankingMailContent content;
    try {
        content = FromJsonText<ArenaRankingMailContent>(notification.content, "arena ranking mail");
    } catch (const std::exception& error) {
        GameLogger::LogWarning("PVP_ARENA", "[PvpArenaRankingMails] Unreadable mail {0}: {1}", notification.id,
                               error.what());
        return std::nullopt;
    }
    const bool weekly = notification.code == WeeklyCode;
    const auto tiers = _deps.arena.GetRewardTiers(ArenaLeagueService::ToClientLeague(content.league), weekly ? 1 : 0);
    return RankingMail(
        content.rank, weekly ? WeeklyTexts : DailyTexts,
        RewardsForRank(tiers, content.rank, &PvpArenaRewardEntry::fromRank, &PvpArenaRewardEntry::toRank),
        weekly ? RewardSource::PvpArenaWeekly : RewardSource::PvpArenaDaily,
        fmt::format("{}_{}_{}", notification.code, content.week_ts, content.day_index));
}

bool PvpArenaRankingMails::IsClaimed(std::string_view claimKey) const {
    return _deps.data.IsArenaResultClaimed(claimKey);
}

bool PvpArenaRankingMails::TryMarkClaimed(std::string_view claimKey) {
    return _deps.data.TryMarkArenaResultClaimed(claimKey);
}

} // namespace vg
