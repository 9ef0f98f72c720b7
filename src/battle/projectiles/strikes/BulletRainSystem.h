#pragma once

#include "combat/components/DamageContext.h"
#include "combat/components/Hero.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"

namespace vg {

class Random;
struct GameplayConfig;

/// With the right rune, a bullet's hit may call down a rain of bullets on the spot, once for each cooldown.
class BulletRainSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        const GameplayConfig& config;
    };
    explicit BulletRainSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    [[nodiscard]] DamageContext BuildDamageContext(Entity hero) const;

    Deps _deps;
    Filter<PhaseRuneComponent> _heroRune{_world, With<PlayerTagComponent, DamageStatComponent>};
};

} // namespace vg
