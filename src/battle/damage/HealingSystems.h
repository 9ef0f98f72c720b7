#pragma once

#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

/// With the right gloves, every critical kill heals the hero.
class VampiricSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<GlovesComponent> _gloves{_world, With<PlayerTagComponent>};
};

/// With the right boots, the hero heals at intervals.
class RegenerationSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<> _hero{_world, With<PlayerTagComponent>};
};

} // namespace vg
