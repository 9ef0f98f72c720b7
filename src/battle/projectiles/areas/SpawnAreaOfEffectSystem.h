#pragma once

#include "combat/areas/DelayQueue.h"
#include "combat/components/Areas.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"

#include <string_view>

namespace vg {

class ElementalEffectApplier;
class IViewSpawner;
class SplashSpawner;
struct GameplayConfig;

/// Places every area that is asked for: blasts, the hero's zones and the enemies' hazards. It also gives the hero its
/// purge aura.
class SpawnAreaOfEffectSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        SplashSpawner& splashes;
        ElementalEffectApplier& elements;
        const GameplayConfig& config;
    };
    explicit SpawnAreaOfEffectSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    /// A bomb that has yet to fall out of its dying carrier.
    struct PendingBombData {
        SpawnTimedBombRequest request;
        float flipScaleX = 1;
    };

    void ProcessPendingBombs(float deltaTime);
    void ProcessRotRequests();
    void ProcessMeteorRotRequests();
    void ProcessBulletRainRotRequests();
    void ProcessRotBurstRequests();
    void ProcessTimedBombRequests();
    void SpawnRotAreaOfEffect(const SpawnRotRequest& request);
    void SpawnMeteorRotZone(const SpawnMeteorStrikeRotRequest& request);
    void SpawnBulletRainRotZone(const SpawnBulletRainRotRequest& request);
    void SpawnRotBurstAreaOfEffect(const SpawnRotBurstRequest& request);
    void SpawnTimedBomb(const SpawnTimedBombRequest& request);
    void SpawnTimedBombView(const PendingBombData& bomb);
    void SpawnPurgeAoe();

    /// Takes a view and gives it these components. The null entity when there is no such view.
    template <class... Components> Entity Place(std::string_view viewId, Vec2 position, Components... components);
    /// Makes a strike's zone hurt what stands in it, for as long as it lasts.
    void Open(Entity zone, Vec2 position, float radius, const DamageContext& damage, float duration);
    [[nodiscard]] float HeroPulsePeriod(float fireRateMultiplier) const;

    Deps _deps;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<PulsatingComponent> _purgeZones{_world, With<AreaOfEffectComponent>,
                                           Without<MeteorStrikeRotComponent, BulletRainRotComponent>};
    DelayQueue<PendingBombData> _pendingBombs;
};

} // namespace vg
