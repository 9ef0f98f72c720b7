/*
 * Feeds the shared milestone track from the dice board: steps come from the active config, while
 * points and claims live in the board's save. The track works through four callbacks, so it holds
 * no copy of that state.
 */
#include "liveops/diceboard/ZadireduMilestoneService.h"

#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduRewardSources.h"

namespace vg {

// The callbacks capture this before _deps is set up, as the base is built first; they must not run
// until construction is over.
ZadireduMilestoneService::ZadireduMilestoneService(Deps deps)
    : EventMilestoneTrack({deps.rewards, deps.grants},
                          {"ZADIREDU", "[Zadiredu]", "pts", ZadireduRewardSources::ZadireduMilestone},
                          {
                              .steps = [this]() -> const std::vector<ZadireduMilestoneStep>* {
                                  // Looked up on each call, so the steps follow the active season;
                                  // null means that there are none to offer.
                                  const ZadireduEventConfig* config = Config();
                                  return config ? &config->milestoneSteps : nullptr;
                              },
                              .total = [this] { return _deps.data.GetData().eventPoints; },
                              .isClaimed = [this](int index) { return _deps.data.IsMilestoneClaimed(index); },
                              .markClaimed = [this](int index) { _deps.data.ClaimMilestoneStep(index); },
                          }),
      _deps(deps) {}

const ZadireduEventConfig* ZadireduMilestoneService::Config() const { return _deps.feature.GetActiveConfig(); }

} // namespace vg
