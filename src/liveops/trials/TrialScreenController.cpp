#include "liveops/trials/TrialScreenController.h"

#include "liveops/trials/CoinCaveCard.h"

namespace vg {

TrialScreenController::TrialScreenController(Node& node)
    : Behaviour(node), _coinCave(Find("coinCaveCard").Add<CoinCaveCard>()) {}

bool TrialScreenController::HasAnyNotification() const { return _coinCave.HasNotification(); }

} // namespace vg
