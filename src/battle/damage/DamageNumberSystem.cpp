#include "battle/damage/DamageNumberSystem.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float GridCellSize = 2;
/// A merged number shows after this long without a new hit, and at the latest `FixedCap` after its first.
constexpr float RollingWindow = 0.1f;
constexpr float FixedCap = 0.15f;
constexpr int MaxSpawnsPerFrame = 30;
constexpr int ImmediateMaxSpawnsPerFrame = 20;
constexpr float HitSoundThrottle = 0.05f;
constexpr float HitSoundVolume = 0.4f;

DamageType TypeOf(const DamageNumberRequest& request) {
    using enum DamageType;
    const DamageContext& hit = request.context;
    if (hit.isDodged) return Dodge;
    if (request.isPlayerDamage) return PlayerDamage;
    if (hit.isExecute) return Execute;
    if (hit.isSavage) return Savage;
    if (hit.isBurning) return hit.isElementalCrit ? FireCrit : Fire;
    if (hit.isPoisoned) return hit.isElementalCrit ? PoisonCrit : Poison;
    if (hit.isFrozen) return hit.isElementalCrit ? FrostCrit : Frost;
    if (hit.isShocked) return hit.isElementalCrit ? ShockingCrit : Shocking;
    return hit.isCritical ? Critical : Regular;
}

Vec2 CellOf(Vec2 position) { return {std::floor(position.x / GridCellSize), std::floor(position.y / GridCellSize)}; }

bool HasSettled(const DamageBatch& batch, float now) {
    return now - batch.firstHitTime >= FixedCap || now - batch.lastHitTime >= RollingWindow;
}

} // namespace

void DamageNumberSystem::OnUpdate(float) {
    if (const auto* damage = _hero.Single())
        for (IDamageNumberRenderer* renderer : _deps.renderers) renderer->SetBaseDamageAmount(damage->baseValue);

    const int shown = Drain(_regularBatches, MaxSpawnsPerFrame, HasSettled);
    Drain(_dotBatches, MaxSpawnsPerFrame - shown, HasSettled);
    for (const DamageNumberRequest& request : _world.Consume<DamageNumberRequest>()) Take(request);
    Drain(_immediate, ImmediateMaxSpawnsPerFrame, [](const DamageBatch&, float) { return true; });
}

void DamageNumberSystem::Take(const DamageNumberRequest& request) {
    PlayHitSound(request);
    const DamageBatch hit{request.context.finalDamage, TypeOf(request), request.position, _world.Time(), _world.Time()};
    switch (hit.damageType) {
        using enum DamageType;
    case PlayerDamage:
    case Dodge:
    case Savage:
    case Execute: return _immediate.push_back(hit);
    case Regular:
    case Critical: return Accumulate(_regularBatches, hit);
    default: return Accumulate(_dotBatches, hit);
    }
}

void DamageNumberSystem::Accumulate(Batches& batches, const DamageBatch& hit) {
    const auto batch =
        std::ranges::find(batches, CellOf(hit.position), [](const auto& open) { return CellOf(open.position); });
    if (batch == batches.end()) return batches.push_back(hit);

    // The style is drawn by lot, weighted so that a big hit usually shows and a small one sometimes does.
    const auto weight = [](const DamageBatch& of) { return std::sqrt(static_cast<float>(of.totalDamage)); };
    if (batch->damageType != hit.damageType && hit.totalDamage > 0 &&
        _deps.random.Chance(weight(hit) / (weight(*batch) + weight(hit))))
        batch->damageType = hit.damageType;
    batch->totalDamage += hit.totalDamage;
    batch->lastHitTime = hit.lastHitTime;
}

int DamageNumberSystem::Drain(Batches& batches, int budget, bool (*isRipe)(const DamageBatch&, float now)) {
    int shown = 0;
    std::erase_if(batches, [&](const DamageBatch& batch) {
        if (shown == budget || !isRipe(batch, _world.Time())) return false;
        for (IDamageNumberRenderer* renderer : _deps.renderers) renderer->SpawnDamageNumber(batch);
        ++shown;
        return true;
    });
    return shown;
}

void DamageNumberSystem::PlayHitSound(const DamageNumberRequest& request) {
    if (request.isPlayerDamage || request.context.IsDoTDamage()) return;
    if (_world.Time() - _lastEnemyHitSoundTime <= HitSoundThrottle) return;
    _lastEnemyHitSoundTime = _world.Time();
    _deps.router.Publish(
        PlaySfxEvent{request.context.isBaseballBat ? SfxId::BaseballHit : SfxId::EnemyHit, HitSoundVolume});
}

} // namespace vg
