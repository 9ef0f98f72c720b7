/*
 * Turns a dead enemy's drop components into spawn requests published to the world; nothing is
 * spawned here directly. `Drop` first lets the last worm of a bouncer fight gain extra drop
 * components, then goes through the kinds of loot one by one, each step reading its own component
 * and doing nothing without it. Bonuses also come from the hero: an XP multiplier and a rune that
 * adds meat to boxes.
 */
#include "battle/damage/LootDropper.h"

#include "base/math/Random.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

// Largest shift on each axis, in world units, so scattered loot lands within a square 1.2 wide
// around the victim.
constexpr float ScatterReach = 0.6f;

// Loot that the victim already carries wins over the default given here, so its own amounts are
// never overwritten.
template <class Drop> void AddUnlessCarried(World& world, Entity entity, Drop drop) {
    if (!world.Has<Drop>(entity)) world.Set(entity, drop);
}

} // namespace

void LootDropper::Drop(Entity victim) {
    const auto* movement = _world.Find<MovementComponent>(victim);
    if (!movement) return;
    const Vec2 position = movement->worldPosition;
    const Vec2 spot = _deps.area.ClampPosition(position);

    // Has to come before the other steps: they look up the very components that this one may add.
    CheckAndAddBouncerMinionLoot(victim);
    TryDropXp(victim, spot);
    TryDropMeat(victim, position);
    if (const auto* magnet = _world.Find<DropMagnetComponent>(victim))
        _world.Publish(SpawnMagnetRequest{magnet->radiusBoost, spot});
    if (_world.Has<DropBombComponent>(victim)) _world.Publish(SpawnBombRequest{spot});
    if (const auto* bomb = _world.Find<SpawnBombOnDeathComponent>(victim))
        _world.Publish(SpawnTimedBombRequest{"area_timed_bomb", spot, bomb->damage, bomb->radius, bomb->countdown,
                                             bomb->initialDelay, victim});
    TryDropCoin(victim, spot);
    if (const auto* chest = _world.Find<DropChestComponent>(victim))
        _world.Publish(DropChestRequest{chest->tier, chest->count, position});
    TryDropLuckyTrainChest(victim, position);
}

void LootDropper::CheckAndAddBouncerMinionLoot(Entity victim) {
    const auto* worm = _world.Find<BouncerWormComponent>(victim);
    // The victim is tagged dead already, so the filters no longer count it. With the boss dead and
    // three worms left, the first two to die one after another add nothing, and the third finds
    // both filters empty.
    if (!worm || !_liveBouncers.IsEmpty() || !_liveWorms.IsEmpty()) return;
    AddUnlessCarried(_world, victim, DropMeatComponent{_deps.config.meatHealPercentage});
    AddUnlessCarried(_world, victim, DropMagnetComponent{FullMagnetRadiusBoost});
    AddUnlessCarried(_world, victim, DropXPComponent{worm->dropXp});
    if (worm->dropChestCount > 0)
        AddUnlessCarried(_world, victim, DropChestComponent{worm->dropChestTier, worm->dropChestCount});
}

void LootDropper::TryDropXp(Entity victim, Vec2 spot) {
    const auto* drop = _world.Find<DropXPComponent>(victim);
    // Zero and negative amounts publish nothing, as does a mode that has XP switched off.
    if (!drop || drop->xp < 1 || !_deps.mode.Settings().enableXpGeneration) return;
    const auto* learner = _world.Find<XPPlayerComponent>(_hero.First());
    const auto* lastHit = _world.Find<HitByBulletComponent>(victim);
    const float multiplier = learner ? learner->GetXpMultiplier() : 1;
    // Rounded after multiplying: 5 XP at 1.25 is 6.25 and gives 6. A victim without a recorded
    // bullet hit passes a zero direction.
    _world.Publish(SpawnXPRequest{RoundToInt(multiplier * static_cast<float>(drop->xp)), spot,
                                  lastHit ? lastHit->direction : Vec2{}});
}

void LootDropper::TryDropMeat(Entity victim, Vec2 position) {
    if (const auto* meat = _world.Find<DropMeatComponent>(victim))
        _world.Publish(SpawnMeatRequest{meat->healPercentage, _deps.area.ClampPosition(position)});

    const auto* rune = _world.Find<PrimalRuneComponent>(_hero.First());
    // The rune's extra meat depends on the box tag alone, so a box without a meat drop of its own
    // still yields it.
    if (!rune || !_world.Has<BoxDropletTagComponent>(victim)) return;
    for (int i = 0; i < rune->extraBoxMeatCount; ++i)
        _world.Publish(SpawnMeatRequest{_deps.config.meatHealPercentage, Scattered(position)});
}

void LootDropper::TryDropCoin(Entity victim, Vec2 spot) {
    // A bag drop takes precedence: a victim with both components publishes just the multiple one.
    if (const auto* coins = _world.Find<DropMultipleCoinComponent>(victim))
        _world.Publish(SpawnMultipleCoinRequest{spot, coins->bags});
    else if (const auto* coin = _world.Find<DropCoinComponent>(victim))
        _world.Publish(SpawnCoinRequest{spot, coin->coinValue});
}

void LootDropper::TryDropLuckyTrainChest(Entity victim, Vec2 position) {
    const auto* chests = _world.Find<DropLuckyTrainChestComponent>(victim);
    if (!chests) return;
    _world.Publish(SpawnLuckyTrainChestRequest{_deps.area.ClampPosition(position)});
    // Starts at 1 because the first chest has been published above: a count of 3 gives one on the
    // spot and two scattered.
    for (int i = 1; i < chests->count; ++i) _world.Publish(SpawnLuckyTrainChestRequest{Scattered(position)});
}

Vec2 LootDropper::Scattered(Vec2 position) {
    const Vec2 offset{_deps.random.Range(-ScatterReach, ScatterReach), _deps.random.Range(-ScatterReach, ScatterReach)};
    // Clamped after the shift, since a victim near the edge could otherwise scatter loot outside
    // the playable area.
    return _deps.area.ClampPosition(position + offset);
}

} // namespace vg
