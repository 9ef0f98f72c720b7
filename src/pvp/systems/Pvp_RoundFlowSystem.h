#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

/// Ends a round when a side is wiped out or time is up, and counts the win. A side of which every fighter is down
/// loses even when the other side fell in the same step.
class Pvp_RoundFlowSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    /// The team that wins a round that ran out of time: the opponent only with the greater share of health.
    int TimeOutWinner() const;

    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_TeamComponent> _fighters{_world};
    Filter<Pvp_TeamComponent, HealthStatComponent> _living{_world, Without<IsDeadTagComponent>};
};

} // namespace vg
