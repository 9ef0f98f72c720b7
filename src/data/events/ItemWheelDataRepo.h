#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "data/common/SeasonRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

class GuidSource;

/// The player's season on the item wheel: chips, spins, and the milestones and quests claimed.
struct ItemWheelData {
    int dataVersion = 1;
    std::string activeSeasonId;
    std::string activeAttachmentName;
    int chips = 0;
    int totalSpins = 0; ///< Also how many numbers have been drawn from the season's random sequence.
    int totalChipsSpent = 0;
    bool adSpinClaimed = false;
    ClaimedSet<int> claimedMilestoneIndices;
    QuestCounters questSnapshots;
    ClaimedSet<std::string> claimedQuestIds;
    int seed = 0;
};
BOOST_DESCRIBE_STRUCT(ItemWheelData, (),
                      (dataVersion, activeSeasonId, activeAttachmentName, chips, totalSpins, totalChipsSpent,
                       adSpinClaimed, claimedMilestoneIndices, questSnapshots, claimedQuestIds, seed))
VG_DESCRIBE_RANGES(ItemWheelData, {"claimedMilestoneIndices", 0, ValueRanges::Holdings},
                   {"questSnapshots", 0, ValueRanges::Holdings}, {"claimedQuestIds", 0, ValueRanges::Holdings})

/// A season of the prize wheel.
class ItemWheelDataRepo final : public TimedEventRepo<ItemWheelData> {
public:
    static constexpr int StartingChips = 1;

    struct Deps {
        GuidSource& seeds;
    };
    ItemWheelDataRepo(Deps deps, SaveSlot slot) : TimedEventRepo(std::move(slot)), _deps(deps) {}

    void ResetForNewCycle(std::string seasonId, std::string attachmentName);
    void SwapAttachment(std::string attachmentName) override;

    /// The wheel commits each snapshot as it is set.
    void SetQuestSnapshot(ChallengeType type, std::int64_t value) {
        TimedEventRepo::SetQuestSnapshot(type, value);
        Commit();
    }

    // Amounts below 1 are ignored.
    void AddChips(int amount);
    bool SpendChips(int amount);
    void RecordSpins(int count);

    void MarkAdSpinClaimed() { Store(_runtimeData.adSpinClaimed, true); }
    int GetSeed() const { return _runtimeData.seed; }

    void ClaimMilestone(int index) { ClaimMilestoneStep(index); }
    /// `Step` has the spins that it needs in `spinsRequired`.
    template <class Step> bool HasUnclaimedMilestoneRewards(const std::vector<Step>& steps) const {
        return HasUnclaimedStep(steps, &Step::spinsRequired, _runtimeData.totalSpins);
    }

private:
    Deps _deps;
};

} // namespace vg
