/*
 * Ties the shared milestone track to the wheel: the steps come from the active season's record,
 * the total and the claimed marks from the data repo. The base reaches them through callbacks, so
 * a change of season or of spins needs no update here.
 */
#include "liveops/wheel/ItemWheelMilestoneService.h"

#include "data/events/ItemWheelDataRepo.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelRewardSources.h"

namespace vg {

// The base is built before _deps, so the callbacks may run only once construction is over.
ItemWheelMilestoneService::ItemWheelMilestoneService(Deps deps)
    : EventMilestoneTrack({deps.rewards, deps.grants},
                          {"ITEM_WHEEL", "[ItemWheelMilestone]", "spins", ItemWheelRewardSources::ItemWheelMilestone},
                          {
                              .steps = [this]() -> const std::vector<ItemWheelMilestoneStepConfig>* {
                                  const ItemWheelFeatureConfig* config = Config();
                                  // Points into the record itself; null when no record is active.
                                  return config ? &config->milestones : nullptr;
                              },
                              .total = [this] { return _deps.data.GetData().totalSpins; },
                              .isClaimed = [this](int index) { return _deps.data.IsMilestoneClaimed(index); },
                              .markClaimed = [this](int index) { _deps.data.ClaimMilestone(index); },
                          }),
      _deps(deps) {}

const ItemWheelFeatureConfig* ItemWheelMilestoneService::Config() const { return _deps.feature.GetActiveConfig(); }

} // namespace vg
