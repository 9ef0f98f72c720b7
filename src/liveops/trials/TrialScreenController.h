#pragma once

#include "base/container/Resolver.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class CoinCaveCard;
class ITrialCard;
class RushArenaCardController;
class TowerCard;

/// The trial tab: a card for each side mode that is played for tickets.
class TrialScreenController final : public Behaviour {
public:
    struct Deps {
        /// The cards of features above the side modes, after the side modes' own.
        List<ITrialCard> more;
    };
    TrialScreenController(Node& node, Deps deps);

    /// One of the three ticket modes has something to do.
    bool HasAnyNotification() const;

private:
    CoinCaveCard& _coinCave;
    TowerCard& _tower;
    RushArenaCardController& _race;
};

} // namespace vg
