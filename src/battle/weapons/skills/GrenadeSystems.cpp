#include "battle/weapons/skills/GrenadeSystems.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/components/HeroEvents.h"
#include "combat/shots/Aim.h"
#include "combat/skills/ClusterGrenade.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

void ClusterGrenadeSystem::OnUpdate(float) {
    const auto hero = _trigger.Poll();
    if (!hero) return;
    if (hero->isNewlyArmed)
        GameLogger::Log("HEROES", "[ClusterGrenade] Ready. Cooldown {0}s, bomblets {1}", hero->gate.cooldown,
                        hero->ability.bombletCount);
    for (std::size_t cast = 0; cast < hero->casts; ++cast)
        if (!Fire(*hero)) hero->gate.timer = 0;
}

bool ClusterGrenadeSystem::Fire(const SkillCaster& hero) {
    const Vec2 toTarget = _deps.targets.GetClosestTargetDirection({});
    if (!HasDirection(toTarget)) return false;

    const GrenadeBulletComponent grenade =
        ClusterGrenade::Throw(_world, _deps.random, hero.entity, hero.ability, toTarget, _deps.gameplay);
    _world.Publish(SpawnGrenadeBulletRequest{.grenade = grenade});
    _deps.router.Publish(ClusterGrenadeCastEvent{});
    GameLogger::Log("HEROES", "[ClusterGrenade] Thrown toward ({0:.2f}, {1:.2f})", grenade.landingPosition.x,
                    grenade.landingPosition.y);
    return true;
}

void GrenadeBulletSystem::OnUpdate(float) {
    for (const auto& request : _world.Consume<SpawnGrenadeBulletRequest>()) SpawnGrenade(request.grenade);
    for (const auto& request : _world.Consume<GrenadeLandedRequest>()) OnLanded(request.grenade);
}

void GrenadeBulletSystem::SpawnGrenade(const GrenadeBulletComponent& grenade) {
    const Entity entity = _deps.views.SpawnEntity(ClusterGrenade::GrenadeViewId, grenade.startPosition);
    if (!entity) return;
    _world.Set(entity, grenade);
    NotifyViewInitialized(_world, entity);
}

void GrenadeBulletSystem::OnLanded(const GrenadeBulletComponent& grenade) {
    _world.Publish(ClusterGrenade::Explode(grenade));

    const int count = ClusterGrenade::BombletCount(grenade);
    if (count == 0) return;
    for (int index = 0; index < count; ++index) SpawnGrenade(ClusterGrenade::Bomblet(grenade, index, _deps.random));
    GameLogger::Log("HEROES", "[GrenadeBullet] Tier {0} broke into {1} bomblets at ({2:.2f}, {3:.2f})", grenade.tier,
                    count, grenade.landingPosition.x, grenade.landingPosition.y);
}

} // namespace vg
