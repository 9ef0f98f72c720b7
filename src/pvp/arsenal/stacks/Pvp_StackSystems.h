#pragma once

#include "combat/components/Stacks.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/components/Messages.h"

namespace vg {

/// One stacking buff of the fighters' gear: each `Trigger` of the step before gives its fighter a stack, which runs
/// out by the match's own clock, and a full buff renews the stack with least time left. Hits give rage and feral
/// stacks; kills give endurance and rush.
template <class Buff, class Trigger> class Pvp_StackingBuffSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Buff, Pvp_TeamComponent> _buffs{_world};
};

using Pvp_RageSystem = Pvp_StackingBuffSystem<RageComponent, Pvp_EnemyHitEvent>;
using Pvp_FeralSystem = Pvp_StackingBuffSystem<FeralComponent, Pvp_EnemyHitEvent>;
using Pvp_EnduranceSystem = Pvp_StackingBuffSystem<EnduranceComponent, Pvp_FighterKilledEvent>;
using Pvp_RushSystem = Pvp_StackingBuffSystem<RushComponent, Pvp_FighterKilledEvent>;

extern template class Pvp_StackingBuffSystem<RageComponent, Pvp_EnemyHitEvent>;
extern template class Pvp_StackingBuffSystem<FeralComponent, Pvp_EnemyHitEvent>;
extern template class Pvp_StackingBuffSystem<EnduranceComponent, Pvp_FighterKilledEvent>;
extern template class Pvp_StackingBuffSystem<RushComponent, Pvp_FighterKilledEvent>;

} // namespace vg
