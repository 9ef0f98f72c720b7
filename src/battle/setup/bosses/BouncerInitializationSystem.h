#pragma once

#include "combat/components/Enemies.h"
#include "engine/ecs/System.h"

namespace vg {

/// Gives the pieces of a boss that splits the health, damage and heading that their parent chose for them.
class BouncerInitializationSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<FreshlySpawnedComponent> _freshEnemies{_world};
};

} // namespace vg
