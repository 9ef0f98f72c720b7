/*
 * Declares the wheel's side of the milestone track, where the base template works on each step's
 * spinsRequired and this class supplies the season's steps and the stored progress.
 */
#pragma once

#include "liveops/events/EventMilestoneTrack.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"

namespace vg {

class ItemWheelDataRepo;
class ItemWheelLiveopsService;

using ItemWheelMilestoneState = EventMilestoneState;

/// The prize wheel's milestone chests, reached by the season's spins.
class ItemWheelMilestoneService final
    : public EventMilestoneTrack<ItemWheelMilestoneStepConfig, &ItemWheelMilestoneStepConfig::spinsRequired> {
public:
    struct Deps {
        ItemWheelLiveopsService& feature;
        ItemWheelDataRepo& data;
        const RewardFactory& rewards;
        RewardGrantService& grants;
    };
    explicit ItemWheelMilestoneService(Deps deps);

    // Null while no record is active, so test it before use.
    const ItemWheelFeatureConfig* Config() const;
    int GetTotalSpins() const { return GetTotal(); }
    std::vector<Reward> ClaimAllAccessible() { return ClaimAll(); }

private:
    // The base's callbacks read the feature and the data through these references.
    Deps _deps;
};

} // namespace vg
