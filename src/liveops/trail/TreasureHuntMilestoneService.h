/*
 * Declares the milestone track that counts shears spent, leaving the track's logic to the base
 * class and adding only access to the trail's record.
 */
#pragma once

#include "liveops/events/EventMilestoneTrack.h"
#include "liveops/trail/TreasureHuntEventConfig.h"

namespace vg {

class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;

/// The trail's milestones, reached by the shears spent in the season.
class TreasureHuntMilestoneService final : public EventMilestoneTrack<TreasureHuntMilestoneStep> {
public:
    struct Deps {
        TreasureHuntLiveopsService& feature;
        TreasureHuntDataRepo& data;
        const RewardFactory& rewards;
        RewardGrantService& grants;
    };
    explicit TreasureHuntMilestoneService(Deps deps);

    // Null while no record is active, so callers have to test it.
    const TreasureHuntEventConfig* Config() const;
    // The base's total, which the constructor ties to the stored totalShearsSpent.
    int GetShearsSpent() const { return GetTotal(); }

private:
    Deps _deps;
};

} // namespace vg
