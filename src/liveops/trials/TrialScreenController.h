#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class CoinCaveCard;
class RushArenaCard;
class TowerCard;

/// The trial tab: a card for each side mode that is played for tickets.
class TrialScreenController final : public Behaviour {
public:
    explicit TrialScreenController(Node& node);

    /// Any of its cards has something to do.
    bool HasAnyNotification() const;

private:
    CoinCaveCard& _coinCave;
    TowerCard& _tower;
    RushArenaCard& _race;
};

} // namespace vg
