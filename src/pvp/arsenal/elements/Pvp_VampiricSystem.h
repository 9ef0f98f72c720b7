#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Match.h"

namespace vg {

/// Heals fighters for the harm they did in the step before: lifesteal by the vampire's share of every hit, and the
/// gloves' share of the maximum for every critical kill.
class Pvp_VampiricSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
