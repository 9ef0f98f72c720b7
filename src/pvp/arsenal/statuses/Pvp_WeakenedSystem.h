#pragma once

#include "combat/components/Debuffs.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"

#include <utility>

namespace vg {

/// The debuffs that the gear and runes of the side against a fighter put on it: area vulnerability, expose and suppress
/// when an area hits it, impale and maim when a piercing bullet does. Each lands at full strength and length, and all
/// of a fighter's debuff timers run here.
class Pvp_WeakenedSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    /// The first fighter of the side against `victimTeamId`, or the null entity when that side has nobody.
    Entity FindOpposingFighter(int victimTeamId);
    /// A copy of the gloves or boots of the fighter against `victim`, and whether there were any: all zero without.
    std::pair<GlovesComponent, bool> GetOpposingGloves(Entity victim);
    std::pair<BootsComponent, bool> GetOpposingBoots(Entity victim);
    /// A request is taken up only for a live fighter that can be weakened.
    bool CanWeaken(Entity target) const;

    Filter<Pvp_TeamComponent> _fighters{_world};
    Filter<WeakenedComponent, Pvp_TeamComponent> _weakened{_world};
};

/// Slows run out, and end with their bearer.
class Pvp_SlowEffectSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<SlowEffectComponent, Pvp_TeamComponent> _slowed{_world};
};

} // namespace vg
