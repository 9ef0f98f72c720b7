#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/targets/HitTests.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <array>

namespace vg {

/// Strikes the opposing fighters along what each bullet flew in this step, while the round runs. A single-hit bullet
/// strikes the nearest and is spent; a piercing one strikes every one, and is spent at its limit or weakened. Each
/// strike asks for its damage and for its on-hit effects in this step, and a pierce for impale and maim in the next.
class Pvp_ProjectileHitSystem final : public System {
public:
    static constexpr int MaxHits = 10;

    Pvp_ProjectileHitSystem(World& world, float fighterRadius) : System(world), _fighterRadius(fighterRadius) {}

    void OnUpdate(float deltaTime) override;

private:
    struct ValidHit {
        float distance = 0;
        int heroIndex = 0;
        Entity target;
        Vec2 point;
    };

    void OnSingleHitBullet(Entity bullet);
    void OnPierceBullet(Entity bullet);
    /// The fighters that the bullet may strike on its way, nearest first and by hero index among equals.
    int GatherValidHits(Entity bullet);
    void PublishHit(Entity bullet, Entity target);
    void AssignHitToEnemy(Entity bullet, const ValidHit& hit);
    void KillBullet(Entity bullet) { _world.Add<IsDestroyedComponent>(bullet); }

    float _fighterRadius;
    Filter<BulletComponent, BulletCollisionComponent, Pvp_BulletOwnerComponent> _singleHit{
        _world, With<SingleHitComponent>, Without<IsDestroyedComponent>};
    Filter<BulletComponent, BulletCollisionComponent, Pvp_BulletOwnerComponent> _multipleHit{
        _world, With<MultipleHitComponent>, Without<IsDestroyedComponent>};
    Filter<Pvp_TeamComponent, MovementComponent> _fighters{_world};
    Filter<Pvp_MatchComponent> _match{_world};

    std::vector<CircleBody> _bodies;
    std::array<CastHit, MaxHits> _rayHits{};
    std::array<ValidHit, MaxHits> _validHits{};
};

} // namespace vg
