#pragma once

#include "combat/components/Debuffs.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

/// Puts the debuffs of the hero's gear on the enemies that it hits, and runs them out.
class WeakenedSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<> _hero{_world, With<PlayerTagComponent>};
    Filter<WeakenedComponent> _enemies{_world};
};

/// Linked enemies pass a share of all that they take on to each other.
class LinkedSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    void Spread(Entity source, int damage);

    Filter<> _hero{_world, With<PlayerTagComponent>};
    Filter<LinkedComponent> _linked{_world};
};

} // namespace vg
