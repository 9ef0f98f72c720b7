#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Match.h"

namespace vg {

/// The attacker's half of a hit: names the target's last attacker and raises the damage by the bonuses of both
/// sides, brittleness and the critical execute, before the defender's half.
class Pvp_DamageAmplifySystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
