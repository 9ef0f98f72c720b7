/*
 * Binds the shared milestone track to the trail's data: the steps come from the active record,
 * while the total and the claims come from the stored season data. The track reaches all of it
 * through callbacks, so it sees the present values at each call.
 */
#include "liveops/trail/TreasureHuntMilestoneService.h"

#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntRewardSources.h"

namespace vg {

// The callbacks capture this before _deps is initialised, since the base is built first. They may
// run only once construction is complete.
TreasureHuntMilestoneService::TreasureHuntMilestoneService(Deps deps)
    : EventMilestoneTrack({deps.rewards, deps.grants},
                          {"FOREST_TRAIL", "[ForestTrail]", "shears", TreasureHuntRewardSources::TreasureHuntMilestone},
                          {
                              .steps = [this]() -> const std::vector<TreasureHuntMilestoneStep>* {
                                  const TreasureHuntEventConfig* config = Config();
                                  // Points into the active record and isn't a copy, so it is good
                                  // only while that record stays in place. Null means that no
                                  // record is active.
                                  return config ? &config->milestoneSteps : nullptr;
                              },
                              .total = [this] { return _deps.data.GetData().totalShearsSpent; },
                              .isClaimed = [this](int index) { return _deps.data.IsMilestoneClaimed(index); },
                              .markClaimed = [this](int index) { _deps.data.ClaimMilestoneStep(index); },
                          }),
      _deps(deps) {}

const TreasureHuntEventConfig* TreasureHuntMilestoneService::Config() const { return _deps.feature.GetActiveConfig(); }

} // namespace vg
