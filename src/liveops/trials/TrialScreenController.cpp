/*
 * Puts the three ticket cards on child nodes of the screen and keeps references for the
 * notification check.
 */
#include "liveops/trials/TrialScreenController.h"

#include "liveops/trials/CoinCaveCard.h"
#include "liveops/trials/ITrialCard.h"
#include "liveops/trials/RushArenaCardController.h"
#include "liveops/trials/TowerCard.h"

namespace vg {

TrialScreenController::TrialScreenController(Node& node, Deps deps)
    : Behaviour(node),
      _coinCave(Find("coinCaveCard").Add<CoinCaveCard>()),
      _tower(Find("towerCard").Add<TowerCard>()),
      _race(Find("rushArenaCard").Add<RushArenaCardController>()) {
    // The extra cards join the column in list order and take no part in `HasAnyNotification`.
    for (ITrialCard* card : deps.more) card->AddCard(Find("trialColumn"));
}

bool TrialScreenController::HasAnyNotification() const {
    return _coinCave.HasNotification() || _tower.HasNotification() || _race.HasNotification();
}

} // namespace vg
