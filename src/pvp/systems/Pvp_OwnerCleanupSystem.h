#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

/// Ends what a fighter brought into the arena once the fighter is dead or gone, and everything owned once the round
/// is over. A reviving fighter keeps what it owns.
class Pvp_OwnerCleanupSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_BulletOwnerComponent> _owned{_world, Without<IsDestroyedComponent>};
};

} // namespace vg
