/*
 * Holds a player's progress through a season pass and ties it to the shared pass logic. A
 * constexpr table pairs the claimed steps of each track with the flag for owning it, and the free
 * track has a null flag because it needs no pass. The base class takes that table as a template
 * argument, so claims go through it by tier, while xp and overflow rewards are plain counters
 * raised here.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/PassTiers.h"
#include "data/common/PassRepo.h"
#include "data/common/SeasonRepo.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>

namespace vg {

/// The player's season on the pass: xp, the passes owned, and the steps claimed on each track.
struct SeasonPassData {
    int dataVersion = 1;
    std::string activeSeasonId;
    std::string activeAttachmentName;
    bool hasEpicPass = false;
    bool hasLegendaryPass = false;
    int currentXp = 0;
    ClaimedSet<int> claimedFreeSteps;
    ClaimedSet<int> claimedEpicSteps;
    ClaimedSet<int> claimedLegendarySteps;
    int claimedOverflowCount = 0; ///< Rewards claimed beyond the last step.
};
// Boost.Describe sees only the members named here, so code that walks the record through it would
// miss a field left out of the list.
BOOST_DESCRIBE_STRUCT(SeasonPassData, (),
                      (dataVersion, activeSeasonId, activeAttachmentName, hasEpicPass, hasLegendaryPass, currentXp,
                       claimedFreeSteps, claimedEpicSteps, claimedLegendarySteps, claimedOverflowCount))
VG_DESCRIBE_RANGES(SeasonPassData, {"currentXp", 0, ValueRanges::Amounts},
                   {"claimedOverflowCount", 0, ValueRanges::Amounts}, {"claimedFreeSteps", 0, ValueRanges::Holdings},
                   {"claimedEpicSteps", 0, ValueRanges::Holdings}, {"claimedLegendarySteps", 0, ValueRanges::Holdings})

inline constexpr std::array<PassTrack<SeasonPassData>, 3> SeasonPassTracks{{
    {nullptr, &SeasonPassData::claimedFreeSteps},
    {&SeasonPassData::hasEpicPass, &SeasonPassData::claimedEpicSteps},
    {&SeasonPassData::hasLegendaryPass, &SeasonPassData::claimedLegendarySteps},
}};

/// This season's pass: its experience, the tracks owned, and the steps claimed.
class SeasonPassDataRepo final : public PassRepo<SeasonRepo<SeasonPassData>, SeasonPassTier, SeasonPassTracks> {
public:
    using PassRepo::PassRepo;

    void ResetForNewCycle(std::string seasonId, std::string attachmentName);
    void SwapAttachment(std::string attachmentName) override;

    void AddXp(int amount) { Increase(_runtimeData.currentXp, amount); }
    void ClaimFreeStep(int stepIndex) { ClaimTierStep(SeasonPassTier::Free, stepIndex); }
    void ClaimOverflow(int count) {
        // A count of 0 or less is ignored, so this call can't lower the tally.
        if (count > 0) Increase(_runtimeData.claimedOverflowCount, count);
    }
};

} // namespace vg
