#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

class HapticsManager;
class Random;
class Router;
struct GameplayConfig;
struct PlayerConfig;

/// Keeps the hero's window of invulnerability, which a request can lengthen but never shorten.
class InvulnerabilitySystem final : public System {
public:
    struct Deps {
        World& world;
        Router& router;
    };
    explicit InvulnerabilitySystem(Deps deps) : System(deps.world), _router(deps.router) {}
    void OnUpdate(float deltaTime) override;
    /// A berserker's belt strengthens the weapon for exactly as long as the hero is invulnerable.
    void SyncBerserkState(Entity hero, bool shouldBeActive);

private:
    Router& _router;
    Filter<DamageCooldownComponent> _heroes{_world, With<PlayerTagComponent>};
};

/// Decides whether a hit on the hero is ignored, dodged or taken, and sets off what answers a taken one.
class PlayerDodgeSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& gameplay;
        const PlayerConfig& player;
        Random& random;
        HapticsManager& haptics;
    };
    explicit PlayerDodgeSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    /// Starts the hit cooldown, unless the hero is still safe.
    bool TryPassCooldown(Entity hero);
    void Take(const PlayerDamageRequest& request);

    Deps _deps;
    Filter<DamageCooldownComponent> _heroes{_world, With<PlayerTagComponent>};
};

} // namespace vg
