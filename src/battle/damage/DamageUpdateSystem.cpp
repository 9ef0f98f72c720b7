/*
 * Reacts to hits whose damage is already settled, and works in two steps. While it walks the
 * requests it asks for the numbers, calls the hero's view at once, and adds each enemy hit to that
 * enemy's batch. FlushBatches then calls the enemies' views with the sums and handles splitting
 * and rot, while a corpse's blast and slide are set off during the walk. Everything it spawns is
 * only requested here, at a spot clamped to the playable area.
 */
#include "battle/damage/DamageUpdateSystem.h"

#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Areas.h"
#include "combat/components/Enemies.h"
#include "combat/components/Gear.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/LookAhead.h"
#include "engine/scene/WorkSamples.h"

#include <algorithm>

namespace vg {
namespace {

constexpr int MaxFlinchesPerFrame = 40;
constexpr float CorpseSlideSeconds = 0.7f;
constexpr float AssumedMaxHealth = 100;
/// The enemies that one frame may hit, as when a status ticks over a whole crowd.
constexpr std::size_t CrowdHits = 2048;

// Only finalDamage is summed, and originalDamage is set to the same sum, so the hits' own original
// values are not kept. A critical 30 and a burning 12 become 42 with both flags set.
void Accumulate(DamageContext& total, const DamageContext& hit) {
    total.originalDamage = total.finalDamage = SaturatingAdd(total.finalDamage, hit.finalDamage);
    using Hit = DamageContext;
    for (const auto flag : {&Hit::isCritical, &Hit::isBurning, &Hit::isPoisoned, &Hit::isFrozen, &Hit::isShocked,
                            &Hit::isPurge, &Hit::isDodged, &Hit::isBaseballBat})
        total.*flag |= hit.*flag;
}

} // namespace

DamageUpdateSystem::DamageUpdateSystem(Deps deps) : System(deps.world), _deps(deps) { _batches.reserve(CrowdHits); }

void DamageUpdateSystem::OnUpdate(float) {
    _batches.clear();
    const std::span<const DamageUpdateRequest> hits = _world.Consume<DamageUpdateRequest>();
    // The targets lie all over memory: where each store keeps what a hit reads of its target is asked for first, and
    // the components themselves a few hits later.
    const auto fetchTables = Ahead<8>([this](const DamageUpdateRequest& next) {
        _world.PrefetchHoldings(next.targetEntity);
        _world.PrefetchFind<MovementComponent>(next.targetEntity);
        _world.PrefetchFind<HealthComponent>(next.targetEntity);
        // BatchOf grows the table only when a hit is handled, so it may not reach this entity yet,
        // and a pointer beyond its end must not be formed.
        if (next.targetEntity.index < _batchIndices.size())
            __builtin_prefetch(_batchIndices.data() + next.targetEntity.index);
    });
    const auto fetchComponents = Ahead<4>([this](const DamageUpdateRequest& next) {
        PrefetchComponents<MovementComponent, HealthComponent>(_world, next.targetEntity);
    });
    for (const auto& [target, hit] : LookAhead(hits, fetchTables, fetchComponents)) {
        if (_world.Has<PlayerTagComponent>(target)) {
            RequestNumber(target, hit, true);
            const auto* view = _world.Find<DamageViewComponent>(target);
            if (view && view->damageViewRef) {
                const WorkSample sample("DamageUpdateSystem.DamageViewCallback");
                view->damageViewRef->OnDamage(hit);
            }
        } else if (_world.Has<EnemyTagComponent>(target)) {
            RequestNumber(target, hit, false);
            HandleEnemyHit(target, hit);
        }
    }
    FlushBatches();
}

void DamageUpdateSystem::RequestNumber(Entity target, const DamageContext& hit, bool isHero) {
    const auto* movement = _world.Find<MovementComponent>(target);
    const auto* visibility = _world.Find<RendererVisibilityComponent>(target);
    // Without a position there is no number, while an entity without a visibility component counts
    // as visible.
    if (movement && (!visibility || visibility->isVisible))
        _world.PublishInPlace<DamageNumberRequest>(hit, movement->worldPosition, isHero);
}

void DamageUpdateSystem::HandleEnemyHit(Entity enemy, const DamageContext& hit) {
    // This points into _batches and holds only until the next call of BatchOf, which may move
    // them.
    BatchedDamageView& batch = BatchOf(enemy);
    Accumulate(batch.total, hit);
    if (const auto* vampire = _vampire.Single())
        _world.Publish(HealByAmountRequest{vampire->healMultiplier * static_cast<float>(hit.finalDamage)});

    if (!IsKilled(enemy)) return;
    // Several hits of one frame can find the enemy dead, and the exchange lets only the first set
    // off the blast. The flag is spent even if the hero has no CorpseExplosionComponent.
    if (!std::exchange(batch.hasExploded, true)) TryExplodeCorpse(enemy);
    TryKnockCorpseBack(enemy);
}

DamageUpdateSystem::BatchedDamageView& DamageUpdateSystem::BatchOf(Entity enemy) {
    // New entries are 0 and so point at the first batch. The comparison of entities below turns
    // them down just as it does stale ones.
    if (enemy.index >= _batchIndices.size())
        _batchIndices.resize(std::max<std::size_t>(_world.EntityRoom(), enemy.index + 1));
    std::size_t& index = _batchIndices[enemy.index];
    // An entry may still hold 3 from an earlier frame. That counts only if this frame already has
    // a fourth batch and it belongs to this very entity; otherwise the entry is overwritten with
    // the place of a new batch.
    if (index < _batches.size() && _batches[index].entity == enemy) return _batches[index];
    index = _batches.size();
    return _batches.emplace_back(BatchedDamageView{enemy});
}

void DamageUpdateSystem::FlushBatches() {
    const WorkSample sample("DamageUpdateSystem.DamageViewCallback");
    int flinches = 0;
    for (const BatchedDamageView& batch : _batches) {
        if (flinches == MaxFlinchesPerFrame) return;
        const auto* view = _world.Find<DamageViewComponent>(batch.entity);
        if (!view) continue;
        if (view->damageViewRef) {
            view->damageViewRef->OnDamage(batch.total);
            // Only views that are really called use up the limit. A null reference costs nothing,
            // and the check for a kill still follows.
            ++flinches;
        }
        if (!IsKilled(batch.entity)) continue;
        TrySplit(batch.entity);
        TryLeaveRot(batch.entity);
    }
}

bool DamageUpdateSystem::IsKilled(Entity enemy) const {
    const auto* health = _world.Find<HealthComponent>(enemy);
    return health && health->amount <= 0;
}

Vec2 DamageUpdateSystem::SpotOf(Entity enemy, Vec2 offset) const {
    // Clamped after the offset, so that what spawns beside an enemy at the edge stays inside too.
    // The enemy must have a MovementComponent.
    return _deps.area.ClampPosition(_world.Get<MovementComponent>(enemy).worldPosition + offset);
}

void DamageUpdateSystem::TryExplodeCorpse(Entity enemy) {
    const Entity hero = _hero.First();
    const auto* explosion = _world.Find<CorpseExplosionComponent>(hero);
    if (!explosion) return;

    const float areaDamage = _world.Get<AoeDamageStatComponent>(hero).effective;
    const auto* initial = _world.Find<InitialHealthComponent>(enemy);
    // Grows with the enemy's maximum health, not with the hit that killed it, and rounds up: a
    // damagePercentage of 0.25, an area damage of 1.5 and 250 health give 93.75, so 94. Without an
    // InitialHealthComponent 100 stands in for the health, which gives 38.
    const int damage =
        initial ? CeilToInt(explosion->damagePercentage * areaDamage * static_cast<double>(initial->maxHealth))
                : CeilToInt(explosion->damagePercentage * AssumedMaxHealth * areaDamage);
    DamageContext blast = DamageContext::Default(damage);
    blast.isAoe = true;
    const WorkSample sample("DamageUpdateSystem.CorpseExplosionAOE");
    _world.Publish(SpawnAreaOfEffectRequest{.bulletId = "aoe_corpse_explosion",
                                            .position = SpotOf(enemy),
                                            .radius = _world.Get<AOEStatComponent>(hero).effective *
                                                      _deps.config.corpseExplosionAOERadius,
                                            .damageContext = blast,
                                            .excludeEntityId = enemy});
}

void DamageUpdateSystem::TryKnockCorpseBack(Entity enemy) {
    auto* knockback = _world.Find<KnockbackComponent>(enemy);
    const auto* weapon = _world.Find<WeaponComponent>(_hero.First());
    if (!knockback || !weapon || weapon->deathKnockbackMultiplier <= 0) return;
    knockback->deathMultiplier = weapon->deathKnockbackMultiplier;
    // Both are set, so that the slide starts from its beginning. A further hit on the corpse
    // starts it anew.
    knockback->duration = knockback->timeRemaining = CorpseSlideSeconds;
}

void DamageUpdateSystem::TrySplit(Entity enemy) {
    const auto* katana = _katana.Single();
    // A child is never split, or its own children could go on splitting without end.
    if (!katana || !_world.Has<KatanaTagComponent>(enemy) || _world.Has<ChildEnemyTagComponent>(enemy)) return;
    const auto* lastHit = _world.Find<HitByBulletComponent>(enemy);
    const Vec2 cut = lastHit ? lastHit->direction : _world.Get<MovementComponent>(enemy).direction;
    // A cut along (3, 4) is normalized to (0.6, 0.8), so before the clamp the children stand one
    // unit to either side of the corpse, at (0.8, -0.6) and (-0.8, 0.6) from it.
    for (const float side : {1.f, -1.f})
        _world.Publish(SpawnChildEnemyRequest{_world.Get<EnemyTagComponent>(enemy).enemyTag,
                                              SpotOf(enemy, Perpendicular(Normalized(cut)) * side),
                                              katana->babyMultiplier});
}

void DamageUpdateSystem::TryLeaveRot(Entity enemy) {
    if (const auto* rot = _world.Find<RotComponent>(enemy))
        _world.Publish(SpawnRotRequest{"area_rot", SpotOf(enemy), rot->radius, rot->duration,
                                       DamageContext::Default(rot->damage)});
}

} // namespace vg
