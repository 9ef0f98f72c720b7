#pragma once

#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "engine/ecs/System.h"

namespace vg {

class AreaScanner;

/// What the systems of the hazards that enemies leave behind have in common.
class HazardSystem : public System {
public:
    struct Deps {
        World& world;
        AreaScanner& scanner;
    };
    explicit HazardSystem(Deps deps) : System(deps.world), _scanner(deps.scanner) {}

protected:
    /// Hurts whoever is in the circle and on the layers that the hazard's view has named.
    void HurtInside(Entity hazard, const AreaOfEffectComponent& circle, const DamageContext& damage,
                    std::size_t maxTargets);

private:
    AreaScanner& _scanner;
};

/// Rot hurts in every update. The hero's cooldown after a hit decides how often that counts.
class RotSystem final : public HazardSystem {
public:
    using HazardSystem::HazardSystem;
    void OnUpdate(float deltaTime) override;

private:
    Filter<AreaOfEffectComponent, AreaOfEffectDamageComponent> _zones{_world, With<RotTagComponent>,
                                                                      Without<RotBurstComponent>};
};

/// A burst hurts once, as it appears, and is only for show after that.
class RotBurstSystem final : public HazardSystem {
public:
    using HazardSystem::HazardSystem;
    void OnUpdate(float deltaTime) override;

private:
    Filter<RotBurstComponent, AreaOfEffectComponent, AreaOfEffectDamageComponent> _bursts{_world,
                                                                                          With<RotTagComponent>};
};

/// Counts bombs down. One that goes off hurts the hero, and with its blast the enemies too.
class TimedBombSystem final : public HazardSystem {
public:
    using HazardSystem::HazardSystem;
    void OnUpdate(float deltaTime) override;

private:
    void Explode(Entity entity, const TimedBombComponent& bomb);

    Filter<TimedBombComponent> _bombs{_world};
};

} // namespace vg
