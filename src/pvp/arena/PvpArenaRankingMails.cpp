/*
 * Turns a ranking notification into an inbox mail with its text, its rewards and a claim key, then
 * answers for that key whether the mail was paid. TryResolve builds the key, and IsClaimed and
 * TryMarkClaimed look it up in the arena's record in the present form and the older one.
 * ClaimedInOlderForm takes the key apart by its shape, so the two must change together.
 */
#include "pvp/arena/PvpArenaRankingMails.h"

#include "backend/server/ArenaRecords.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "inbox/RankingMail.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

/// The line of a weekly mail that says where the player goes next.
std::string OutcomeLine(std::string_view outcome) {
    // An outcome other than these two, an empty one included, reads as staying in the league.
    if (outcome == "promoted") return Loc::Get("PvpArenaInbox/CongratulationsYouHaveBeenPromoted");
    if (outcome == "demoted") return Loc::Get("PvpArenaInbox/YouHaveBeenDemotedTo");
    return Loc::Get("PvpArenaInbox/YouWillContinueInThe");
}

/// Saves from before the claim keys took their present form hold the mail's code ahead of the week and the day. The
/// weekly ones then carried whatever day the mail named.
bool ClaimedInOlderForm(const PvpArenaDataRepo& data, std::string_view claimKey) {
    if (claimKey.ends_with("_w")) {
        // "1767571200_w" gives the prefix "2101_1767571200_", which matches "2101_1767571200_6" or
        // another day of that week.
        const std::string prefix =
            fmt::format("{}_{}_", PvpArenaRankingMails::WeeklyCode, claimKey.substr(0, claimKey.size() - 2));
        return std::ranges::any_of(data.GetData().claimedArenaResultKeys,
                                   [&prefix](const std::string& key) { return key.starts_with(prefix); });
    }
    return data.IsArenaResultClaimed(fmt::format("{}_{}", PvpArenaRankingMails::DailyCode, claimKey));
}

} // namespace

std::optional<InboxMail> PvpArenaRankingMails::TryResolve(const InboxNotification& notification) const {
    if (notification.content.empty()) return std::nullopt;
    ArenaRankingMailContent content;
    try {
        content = FromJsonText<ArenaRankingMailContent>(notification.content, "arena ranking mail");
    } catch (const std::exception&) {
        GameLogger::LogWarning("INBOX", "[PvpArenaInboxService] Could not parse content: {0}", notification.content);
        return std::nullopt;
    }
    // A code other than the daily one is read as weekly, so Handles has to sift the codes first.
    const bool weekly = notification.code != DailyCode;
    // The league comes from the mail, since the player may have moved to another by the time it is
    // read.
    const auto tiers = _deps.arena.GetRewardTiers(ArenaLeagueService::ToClientLeague(content.league), weekly ? 1 : 0);
    return InboxMail{
        .title = Loc::Get(weekly ? "PvpArenaInbox/ArenaWeeklyRanking" : "PvpArenaInbox/ArenaDailyRanking"),
        .body = weekly ? Loc::Format("PvpArenaInbox/DearHeroTheArenaWeek", content.rank, OutcomeLine(content.outcome))
                       : Loc::Format("PvpArenaInbox/DearHeroArenaDayHas", content.day_index, content.rank),
        .sender = Loc::Get("Common/VeilgateHollowmarkTeam"),
        .rewards = RewardsForRank(tiers, content.rank, &PvpArenaRewardEntry::fromRank, &PvpArenaRewardEntry::toRank),
        .source = weekly ? RewardSource::PvpArenaWeekly : RewardSource::PvpArenaDaily,
        .claimKey =
            weekly ? fmt::format("{}_w", content.week_ts) : fmt::format("{}_{}", content.week_ts, content.day_index)};
}

bool PvpArenaRankingMails::IsClaimed(std::string_view claimKey) const {
    return _deps.data.IsArenaResultClaimed(claimKey) || ClaimedInOlderForm(_deps.data, claimKey);
}

// The older form is checked first: marking the new key would succeed for a reward already paid
// under the old one.
bool PvpArenaRankingMails::TryMarkClaimed(std::string_view claimKey) {
    return !ClaimedInOlderForm(_deps.data, claimKey) && _deps.data.TryMarkArenaResultClaimed(claimKey);
}

} // namespace vg
