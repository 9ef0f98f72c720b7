/*
 * Turns spawn requests into pickups on the ground and collect requests into their effects, with
 * one system for each kind. An update handles its spawn requests before its collect requests, and
 * an effect runs only if TakePickup yields the pickup, so a collect request that finds nothing is
 * dropped without a trace. Meat and bombs act by publishing further requests into the world, the
 * chest signals the router, and the magnet marks gems and coins itself. Meat, magnets and bombs
 * are also counted in the hero's GameDataComponent.
 */
#include "battle/hero/pickups/PowerUpSystems.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/IBombView.h"
#include "battle/context/RunLoadout.h"
#include "battle/hero/pickups/PickupKinds.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float BombRadiusPerZoom = 1.5f;
constexpr float BombRadiusUpdateInterval = 0.5f;

} // namespace

// The first meat of a battle may drop in the middle of a crowd.
void MeatSystem::OnAwake() { _world.ReserveComponents<MeatComponent>(); }

void MeatSystem::OnUpdate(float) {
    for (const SpawnMeatRequest& request : _world.Consume<SpawnMeatRequest>())
        SpawnPickup(_world, _deps.views, PickupKind::Meat, request.spawnPosition,
                    MeatComponent{request.healPercentage});
    for (const CollectMeatRequest& request : _world.Consume<CollectMeatRequest>())
        if (const auto* meat = TakePickup<MeatComponent>(_world, request.meatEntity)) Eat(meat->healPercentage);
}

void MeatSystem::Eat(float healPercentage) {
    const Entity hero = _hero.First();
    if (GameDataComponent* statistics = _hero.Single()) ++statistics->meatsUsed;
    if (const auto* rune = _world.Find<PrimalRuneComponent>(hero)) {
        // An override above 0 replaces the meat's own percentage, and the loadout bonus still goes
        // on top: a meat of 20 with an override of 30 and a bonus of 5 asks for 35.
        if (rune->meatHealPercentOverride > 0) healPercentage = rune->meatHealPercentOverride;
        // A hero without the frenzy component still gets the override, but none of the rune's
        // other effects.
        if (auto* frenzy = _world.Find<MeatFrenzyComponent>(hero)) ApplyRune(*rune, *frenzy);
    }
    _world.Publish(HealByPercentageRequest{healPercentage + _deps.loadout.meatHealBonus});
}

void MeatSystem::ApplyRune(const PrimalRuneComponent& rune, MeatFrenzyComponent& frenzy) {
    // The expiry is set from now, not extended, so meats don't stack: eaten at 10 and at 12 with a
    // duration of 5, the frenzy ends at 17.
    if (rune.meatFrenzyDamageMultiplier > 1 && rune.meatFrenzyDuration > 0)
        frenzy.expiry = _world.Time() + rune.meatFrenzyDuration;
    // A chance of 0 never reaches the random source, so a rune without this effect uses up no
    // roll.
    if (rune.meatIncreaseMaxHpChance > 0 && _deps.random.Chance(rune.meatIncreaseMaxHpChance))
        ++frenzy.pickUpMaxHpIncreaseCount;
}

void MagnetSystem::OnAwake() { _world.ReserveComponents<MagnetComponent>(); }

void MagnetSystem::OnUpdate(float) {
    for (const SpawnMagnetRequest& request : _world.Consume<SpawnMagnetRequest>())
        SpawnPickup(_world, _views, PickupKind::Magnet, request.spawnPosition, MagnetComponent{request.radiusBoost});
    for (const CollectMagnetRequest& request : _world.Consume<CollectMagnetRequest>())
        if (const auto* magnet = TakePickup<MagnetComponent>(_world, request.magnetEntity)) {
            TriggerMagnetEffect(magnet->radiusBoost);
            if (GameDataComponent* statistics = _statistics.Single()) ++statistics->magnetsUsed;
        }
}

void MagnetSystem::TriggerMagnetEffect(float radiusBoost) {
    MagnetPickupComponent* reach = _hero.Single();
    // With no hero nothing is marked, and the gems and coins stay as they are.
    if (!reach) return;
    // A weaker magnet can't undo a stronger one: with 3 in place, a boost of 1 gives max(3, 2) and
    // leaves 3.
    reach->targetMultiplier = std::max(reach->targetMultiplier, radiusBoost + 1);
    for (auto [gem] : _gems) _world.Add<MagnetableComponent>(gem);
    for (auto [coin] : _coins) _world.Add<MagnetableComponent>(coin);
}

void LuckyTrainChestSystem::OnUpdate(float) {
    for (const SpawnLuckyTrainChestRequest& request : _world.Consume<SpawnLuckyTrainChestRequest>())
        SpawnPickup(_world, _deps.views, PickupKind::LuckyTrainChest, request.spawnPosition,
                    LuckyTrainChestComponent{});
    for (const CollectLuckyTrainChestRequest& request : _world.Consume<CollectLuckyTrainChestRequest>())
        if (TakePickup<LuckyTrainChestComponent>(_world, request.chestEntity))
            _deps.router.Publish(TriggerLuckyTrainEvent{});
}

void BombSystem::OnUpdate(float deltaTime) {
    // Comes first, so that a bomb set off in this update uses the newest radius.
    RefreshRadius(deltaTime);
    for (const SpawnBombRequest& request : _world.Consume<SpawnBombRequest>())
        SpawnPickup(_world, _deps.views, PickupKind::Bomb, request.spawnPosition, BombComponent{});
    // The order of the two conditions matters: the pickup is taken first and is gone even if
    // Explode finds no hero, but only a bomb that went off is counted.
    for (const CollectBombRequest& request : _world.Consume<CollectBombRequest>())
        if (TakePickup<BombComponent>(_world, request.bombEntity) && Explode())
            ++_world.Get<GameDataComponent>(_hero.First()).bombsUsed;
    // These go off without a pickup, and don't count as bombs used.
    for ([[maybe_unused]] const TriggerBombRequest& request : _world.Consume<TriggerBombRequest>()) Explode();
}

void BombSystem::RefreshRadius(float deltaTime) {
    _sinceRadiusUpdate += deltaTime;
    if (_sinceRadiusUpdate < BombRadiusUpdateInterval) return;
    // The time beyond the interval is dropped, so refreshes are at least 0.5 apart: frames of 0.2
    // refresh at 0.6, then at 1.2.
    _sinceRadiusUpdate = 0;
    _radius = _zoom.Scaled(BombRadiusPerZoom, _radius);
}

bool BombSystem::Explode() {
    // Looked up before the view is triggered, so that no blast is shown when there is no damage
    // stat to work it out from.
    const auto* power = _world.Find<DamageStatComponent>(_hero.First());
    if (!power) return false;

    _deps.bombView.TriggerBomb();
    const Vec2 center = _hero.Single()->worldPosition;
    // Worked out once for the whole blast, so each enemy in reach gets the same hit whatever its
    // distance.
    const auto hit = DamageContext::Default(ScaleDamage(power->effective, _deps.config.nuclearBombDamageMultiplier));
    for (auto [enemy, movement] : _enemies)
        if (Distance(center, movement.worldPosition) <= _radius) _world.Publish(BulletHitRequest{hit, enemy});
    return true;
}

} // namespace vg
