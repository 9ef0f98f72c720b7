#pragma once

#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

/// Adds the coins that the hero is given to the run's statistics.
class GameDataSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<GameDataComponent> _statistics{_world, With<PlayerTagComponent>};
};

} // namespace vg
