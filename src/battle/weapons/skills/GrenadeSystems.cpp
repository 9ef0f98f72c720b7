/*
 * Throws grenades on a cast and follows them until they burst. The throwing system publishes a
 * spawn request; the flight system turns it into an entity with a view, counts down its fuse, and
 * on landing publishes a blast and spawns the bomblets, which then fly and land by the same path.
 * Grenades stay listed in flight from one update to the next, while the list of landed ones is
 * filled and emptied within a single update.
 */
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

#include <fmt/format.h>

#include <string>

namespace vg {
namespace {

std::string PositionText(Vec2 position) { return fmt::format("({:.2f}, {:.2f})", position.x, position.y); }

} // namespace

void ClusterGrenadeSystem::OnUpdate(float) {
    const auto hero = _trigger.Poll();
    if (!hero) return;
    if (hero->isNewlyArmed)
        GameLogger::Log("HEROES", "[ClusterGrenade] Ready. Cooldown {0}s, bomblets {1}", hero->gate.cooldown,
                        hero->ability.bombletCount);
    // A throw that finds no target clears the gate's timer, so that the press costs no cooldown.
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
    GameLogger::Log("HEROES", "[ClusterGrenade] Thrown toward {0}", PositionText(grenade.landingPosition));
    return true;
}

void GrenadeBulletSystem::OnUpdate(float deltaTime) {
    // Those thrown in this update first fly in the next, as those that break out of a landing do. Those that land in
    // the same update do so in the order they were thrown: their blasts and bomblets draw from the battle's random
    // numbers in that order.
    std::erase_if(_inFlight, [this, deltaTime](Entity entity) {
        auto* grenade = _world.Find<GrenadeBulletComponent>(entity);
        // A grenade that was removed or marked as destroyed elsewhere leaves the list without a
        // blast.
        if (!grenade || _world.Has<IsDestroyedComponent>(entity)) return true;
        // A fuse of 0.5 with steps of 0.2 goes to 0.3, 0.1 and then -0.1, so it lands in the third
        // update.
        grenade->fuseTime -= deltaTime;
        if (grenade->fuseTime > 0) return false;
        // Only noted here: a landing can spawn bomblets, which are appended to the in-flight list,
        // and that must not happen while erase_if is walking it.
        _landed.push_back(entity);
        return true;
    });
    for (const auto& request : _world.Consume<SpawnGrenadeBulletRequest>()) SpawnGrenade(request.grenade);
    for (const Entity entity : _landed) {
        // Taken as a copy, so that it stays good while the tag is added and bomblets are spawned.
        const GrenadeBulletComponent grenade = _world.Get<GrenadeBulletComponent>(entity);
        _world.Add<IsDestroyedComponent>(entity);
        OnLanded(grenade);
    }
    _landed.clear();
}

void GrenadeBulletSystem::SpawnGrenade(const GrenadeBulletComponent& grenade) {
    const Entity entity = _deps.views.SpawnEntity(ClusterGrenade::GrenadeViewId, grenade.startPosition);
    // Without a view there is no entity to carry the grenade, so it is lost, blast included.
    if (!entity) return;
    _world.Set(entity, ClusterGrenade::Airborne(grenade, _deps.gameplay));
    _inFlight.push_back(entity);
    // Comes last, so that whoever is notified finds the grenade component in place.
    NotifyViewInitialized(_world, entity);
}

void GrenadeBulletSystem::OnLanded(const GrenadeBulletComponent& grenade) {
    Explode(grenade);
    // A bomblet that has bomblets of its own breaks up in turn. The chain ends with the first tier
    // whose count is zero.
    if (ClusterGrenade::BombletCount(grenade) > 0) BreakIntoBomblets(grenade);
}

void GrenadeBulletSystem::Explode(const GrenadeBulletComponent& grenade) {
    _world.Publish(ClusterGrenade::Explode(grenade));
}

void GrenadeBulletSystem::BreakIntoBomblets(const GrenadeBulletComponent& grenade) {
    const int count = ClusterGrenade::BombletCount(grenade);
    for (int index = 0; index < count; ++index) SpawnGrenade(ClusterGrenade::Bomblet(grenade, index, _deps.random));
    GameLogger::Log("HEROES", "[GrenadeBullet] Tier {0} broke into {1} bomblets at {2}", grenade.tier, count,
                    PositionText(grenade.landingPosition));
}

} // namespace vg
