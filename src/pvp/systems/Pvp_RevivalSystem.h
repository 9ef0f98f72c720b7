#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

/// Ends the downtime of fighters that came back from 0 health, while the round runs.
class Pvp_RevivalSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_TeamComponent, Pvp_ReviveStateComponent> _fighters{_world};
};

} // namespace vg
