/*
 * Logs a season reset or an attachment swap, then leaves the work to the base class.
 */
#include "data/quests/SeasonPassDataRepo.h"

#include "base/log/GameLogger.h"

namespace vg {

void SeasonPassDataRepo::ResetForNewCycle(std::string seasonId, std::string attachmentName) {
    GameLogger::Log("SEASON_PASS", "[SeasonPass] Reset feature data for new season: {0} (attachment: {1})", seasonId,
                    attachmentName);
    // Must follow the log line, since the moved strings may be empty afterwards.
    StartSeason(std::move(seasonId), std::move(attachmentName));
}

void SeasonPassDataRepo::SwapAttachment(std::string attachmentName) {
    GameLogger::Log("SEASON_PASS", "[SeasonPass] Swapped attachment to: {0}", attachmentName);
    SeasonRepo::SwapAttachment(std::move(attachmentName));
}

} // namespace vg
