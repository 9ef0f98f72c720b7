#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpArming.h"

#include <string_view>

namespace vg {

class ElementalEffectApplier;
class IEntitySpawner;
class RandomSource;
class Router;
class Scheduler;
struct GameplayConfig;

/// Makes the zones of a match: the brief pictures of blasts that have already struck, the rot zones that strike their
/// stored hit again and again, and the purge aura that goes with its owner and pulses. Every zone knows its centre,
/// its circle, whom it spares and whose hits it deals.
class Pvp_SpawnAoeZoneSystem final : public System {
public:
    /// Asks, as a round starts, for the purge aura of a fighter that holds its item.
    static void RaisePurgeAura(World& world, Entity fighter);

    static constexpr float PurgeInitialPulseDelay = 1;
    /// Blasts are often many at once: one sound stands for those this close together.
    static constexpr float SplashSoundThrottle = 0.1f;

    Pvp_SpawnAoeZoneSystem(World& world, IEntitySpawner& views, const GameplayConfig& gameplay,
                           ElementalEffectApplier& elements, Router& router, const Scheduler& clock)
        : System(world), _views(views), _gameplay(gameplay), _elements(elements), _router(router), _clock(clock) {}

    void OnUpdate(float deltaTime) override;

private:
    [[nodiscard]] bool IsValidOwner(Entity owner) const;
    void SpawnVisualSplash(std::string_view viewId, const Pvp_ZoneAt& at, RandomSource& random, float clock);
    void SpawnRot(std::string_view viewId, const Pvp_SpawnRotZoneRequest& request);
    void SpawnPurgeAura(Entity owner);
    Entity StampZonePieces(std::string_view viewId, Entity owner, Vec2 position, float radius);
    void StampPulsingDamage(Entity zone, float duration, float pulsePeriod, const DamageContext& hit);

    IEntitySpawner& _views;
    const GameplayConfig& _gameplay;
    ElementalEffectApplier& _elements;
    Router& _router;
    /// The engine's clock as of the frame's start, which every step of a frame shares. A sound may follow it; nothing
    /// follows the sound.
    const Scheduler& _clock;
    float _lastSplashSoundTime = 0;
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
