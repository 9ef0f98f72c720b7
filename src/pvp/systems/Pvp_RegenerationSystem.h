#pragma once

#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"
#include "pvp/components/Match.h"

namespace vg {

/// Heals fighters whose boots regenerate: a share of their maximum at each interval, while the round runs.
class Pvp_RegenerationSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<BootsComponent, HealthStatComponent> _fighters{_world, Without<IsDeadTagComponent>};
};

} // namespace vg
