#include "battle/damage/EndingSystems.h"

#include "base/math/Random.h"
#include "battle/context/RunHandlers.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/views/IViewSpawner.h"
#include "engine/ecs/LookAhead.h"

#include <algorithm>

namespace vg {
namespace {

/// A bomb can end thousands at once; the rest wait for the next frames.
constexpr int MaxReleasesPerFrame = 500;
constexpr float AnkhChanceWithoutRune = 0.5f;
constexpr float RevivalInvulnerabilitySeconds = 3;

} // namespace

void DeathSystem::OnAwake() { _ending.reserve(MaxReleasesPerFrame); }

void DeathSystem::OnUpdate(float deltaTime) {
    for (auto [entity, life] : _timed) {
        life.countdown = std::max(life.countdown - deltaTime, 0.f);
        if (life.countdown == 0) _world.Add<IsDestroyedComponent>(entity);
    }
    for (auto [entity, fall] : _falling) {
        fall.seconds -= deltaTime;
        if (fall.seconds <= 0) _world.Add<IsDestroyedComponent>(entity);
    }
    ReleaseDestroyed();
}

// An ending entity's record of its view, and the view itself, lie far apart in memory, each reached from the one
// before: the entities are gathered first, so that these can be asked for a few entities ahead. One that a release
// before it took along is skipped, as the filter would skip it.
void DeathSystem::ReleaseDestroyed() {
    _ending.clear();
    for (auto [entity] : _destroyed) _ending.push_back(entity);
    const auto fetchTable = Ahead<8>([this](Entity next) { _world.PrefetchFind<ReleaseComponent>(next); });
    const auto fetchRecord = Ahead<4>([this](Entity next) { PrefetchComponents<ReleaseComponent>(_world, next); });
    const auto fetchView = Ahead<2>([this](Entity next) {
        if (const auto* release = _world.Find<ReleaseComponent>(next)) __builtin_prefetch(release->releasableRef);
    });
    int released = 0;
    for (const Entity entity : LookAhead(_ending, fetchTable, fetchRecord, fetchView)) {
        if (!_world.Has<IsDestroyedComponent>(entity)) continue;
        ReleaseEntity(_world, entity);
        if (++released == MaxReleasesPerFrame) return;
    }
}

// Only owners that are dead as the update starts count: a minion that dies here takes its own shots along in the next
// update, one level of ownership a frame.
void OwnerCleanupSystem::OnUpdate(float) {
    _orphans.clear();
    for (auto [entity, owned] : _owned) {
        const Entity owner = owned.ownerEntityId;
        if (_world.Has<IsDeadTagComponent>(owner) && _world.Has<EnemyTagComponent>(owner)) _orphans.push_back(entity);
    }
    for (const Entity orphan : _orphans) {
        if (_world.Has<EnemyTagComponent>(orphan))
            _world.Add<IsDeadTagComponent>(orphan);
        else
            _world.Add<IsDestroyedComponent>(orphan);
    }
}

void EnemyClearSystem::OnUpdate(float) {
    if (_world.Consume<ClearEnemiesRequest>().empty()) return;
    for (auto [enemy] : _enemies) _world.Add<IsDeadTagComponent>(enemy);
}

void ChapterEndSystem::OnUpdate(float) {
    const Entity hero = _hero.First();
    if (!hero) {
        _world.Consume<CharacterDeadRequest>();
        _world.Consume<ResurrectRequest>();
        return;
    }
    for (std::size_t death = _world.Consume<CharacterDeadRequest>().size(); death > 0; --death)
        _deps.deathHandler.Die(SpendRevival(hero));
    for (const ResurrectRequest& request : _world.Consume<ResurrectRequest>())
        Resurrect(hero, request.healthRecoveryPercent);
}

RevivalSource ChapterEndSystem::SpendRevival(Entity hero) {
    auto& revival = _world.Get<RevivalComponent>(hero);
    if (revival.remainingAnkhReviveChanceCount > 0) {
        --revival.remainingAnkhReviveChanceCount;
        const auto* rune = _world.Find<IronRuneComponent>(hero);
        if (_deps.random.Chance(rune ? rune->ankhRandomReviveChance : AnkhChanceWithoutRune))
            return RevivalSource::Ankh;
    }
    if (revival.remainingSanctuaryArmorReviveCount <= 0) return RevivalSource::None;
    --revival.remainingSanctuaryArmorReviveCount;
    return RevivalSource::SanctuaryArmor;
}

void ChapterEndSystem::Resurrect(Entity hero, float health) {
    ++_world.Get<RevivalComponent>(hero).revivalCount;
    _world.Remove<IsDeadTagComponent>(hero);
    _world.Get<HealthStatComponent>(hero).current = health;
    _world.Publish(ApplyInvulnerabilityRequest{RevivalInvulnerabilitySeconds});
    _world.Publish(PostRevivalRequest{});
}

} // namespace vg
