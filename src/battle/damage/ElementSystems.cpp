#include "battle/damage/ElementSystems.h"

#include "base/container/Resolver.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/EnemyFinder.h"
#include "battle/context/ICameraBoundsProvider.h"
#include "combat/components/Damage.h"
#include "combat/components/Fx.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalValueResolver.h"
#include "combat/views/IViewSpawner.h"
#include "combat/views/PoolableFx.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/scene/Node.h"

namespace vg {
namespace {

constexpr char PermafrostFxId[] = "permafrost_slow";

/// The part of the view in which an enemy counts as well on screen.
constexpr Rect InnerView{{0.05f, 0.1f}, {0.95f, 0.9f}};

} // namespace

const PhaseRuneComponent& ElementSystem::PhaseRune() const {
    static constexpr PhaseRuneComponent None;
    const auto* rune = _world.Find<PhaseRuneComponent>(Hero());
    return rune ? *rune : None;
}

bool ElementSystem::IsLiving(Entity enemy) const {
    return _world.Has<MovementComponent>(enemy) && !_world.Has<IsDeadTagComponent>(enemy);
}

Vec2 ElementSystem::PositionOf(Entity enemy) const { return _world.Get<MovementComponent>(enemy).worldPosition; }

void ElementSystem::ShowArea(std::string_view fxId, Vec2 position, float scale) {
    if (auto* fx = _deps.views.SpawnFx<PoolableFx>(fxId)) {
        fx->GetNode().SetWorldPosition(position);
        fx->GetNode().SetScale(scale);
    }
}

// The ring is drawn a little smaller than the scorch reaches, and each one turned its own way. The turn is only for
// the eye, so it must not take from the battle's own random numbers.
void BurningSystem::ShowWildfire(Vec2 position, float radius) {
    constexpr float RingScalePerRadius = 0.625f;
    if (auto* fx = _deps.views.SpawnFx<PoolableFx>("wildfire_area")) {
        fx->GetNode().SetWorldPosition(position);
        fx->GetNode().SetScale(radius * RingScalePerRadius);
        fx->GetNode().SetRotation(fx->GetNode().Services().Get<CosmeticRandom>().Range(0.f, 360.f));
    }
}

template <class Values> void TickingElementSystem<Values>::ApplyRequests() {
    for (const auto& [target, hit, values] : _world.Consume<ApplyElementRequest<Values>>())
        if (IsLiving(target)) Rules().Apply(target, hit.finalDamage, values);
}

template <class Values> void TickingElementSystem<Values>::AdvanceAll(float deltaTime, float contagionRadius) {
    ElementRules rules = Rules();
    for (auto [enemy, cooldown] : _immune) rules.Advance(enemy, cooldown, deltaTime);

    bool isSusceptibleFound = false;
    // The statuses lie all over memory, and most of them only count down in this step.
    const auto fetchStatus = [](const TickingStatus<Values>* status) {
        __builtin_prefetch(&status->timer);
        __builtin_prefetch(&status->values);
    };
    for (auto [enemy, status] : _afflicted.template Ahead<4>(fetchStatus)) {
        if (const int damage = rules.AdvanceContagion(status, deltaTime);
            damage > 0 && contagionRadius > 0 && IsLiving(enemy)) {
            if (!std::exchange(isSusceptibleFound, true)) FindSusceptible();
            _susceptible.ForEachWithin(PositionOf(enemy), contagionRadius, [&](const Target& neighbour) {
                if (_living.Contains(neighbour.entity)) rules.Infect(neighbour.entity, damage, status.values);
            });
        }
        if (const auto tick = rules.Advance(enemy, status, deltaTime)) {
            _world.Publish(BulletHitRequest{*tick, enemy});
            OnTick(enemy, tick->finalDamage);
        }
    }
}

// Most of a burning crowd can't catch the status: it has it, or has just had it. During this pass the immunity only
// comes, and a status goes only with its last tick, so the others are all the enemies that a spread can reach. The
// filters tell them apart without a look-up for each enemy.
template <class Values> void TickingElementSystem<Values>::FindSusceptible() {
    _isSheltered.assign(_isSheltered.size(), false);
    const auto shelter = [this](Entity enemy) {
        if (enemy.index >= _isSheltered.size()) _isSheltered.resize(enemy.index + 1);
        _isSheltered[enemy.index] = true;
    };
    for (auto [enemy, cooldown] : _immune) shelter(enemy);
    for (auto [enemy, status] : _afflicted)
        if (status.ticks.size() > 1) shelter(enemy);
    _living.Select(_susceptible,
                   [this](Entity enemy) { return enemy.index >= _isSheltered.size() || !_isSheltered[enemy.index]; });
}

// Burning and poison tick at the hero's fire rate: without a hero, nothing starts, ticks or ends.
void BurningSystem::OnUpdate(float deltaTime) {
    if (!Hero()) return;
    ApplyRequests();
    AdvanceAll(deltaTime, PhaseRune().wildfireAreaRadius);
}

void BurningSystem::OnTick(Entity enemy, int damage) {
    const float radius = PhaseRune().wildfireAreaRadius;
    // A burn outlives its enemy's death, and may outlive its place in the battle too: then there is nothing to scorch.
    const auto* movement = _world.IsAlive(enemy) ? _world.Find<MovementComponent>(enemy) : nullptr;
    if (radius <= 0 || !movement) return;
    ShowWildfire(movement->worldPosition, radius);
    const DamageContext scorch(damage, false, true, false, false, false, false);
    _living.ForEachWithin(movement->worldPosition, radius, [&](const Target& neighbour) {
        if (neighbour.entity != enemy) _world.PublishInPlace<BulletHitRequest>(scorch, neighbour.entity);
    });
}

void PoisonSystem::OnUpdate(float deltaTime) {
    if (!Hero()) return;
    ApplyRequests();
    TickPhaseRuneAutoFire(deltaTime);
    AdvanceAll(deltaTime, _deps.config.contagionRadius);
}

void PoisonSystem::TickPhaseRuneAutoFire(float deltaTime) {
    auto* rune = _world.Find<PhaseRuneComponent>(Hero());
    if (!rune || rune->poisonStrikeTimerInterval <= 0) return;
    rune->poisonStrikeTimer -= deltaTime;
    if (rune->poisonStrikeTimer > 0) return;
    rune->poisonStrikeTimer = rune->poisonStrikeTimerInterval;

    const Rect view = _camera.CameraBounds();
    const Entity picked = _living.PickRandom(_deps.random, {view.PointAt(InnerView.min), view.PointAt(InnerView.max)});
    const auto* damage = _world.Find<DamageStatComponent>(Hero());
    if (!picked || !damage || damage->effective < 1) return;

    const ElementalItems held = ReadElementalItems(_items.GetAcquiredItemRows());
    const PoisonValues values = ElementalValueResolver{_world, Hero(), _deps.config, held}.ResolvePoison();
    const auto poison = [&](Entity enemy) { Rules().Apply(enemy, damage->effective, values, true); };
    const float radius = rune->poisonStrikeAreaRadius;
    if (radius <= 0) return poison(picked);
    ShowArea("poison_area", PositionOf(picked), radius * PoisonAreaRadiusToScale);
    _living.ForEachWithin(PositionOf(picked), radius, [&](const Target& enemy) { poison(enemy.entity); });
}

void FreezingSystem::OnUpdate(float deltaTime) {
    ElementRules rules = Rules();
    const float ringRadius = PhaseRune().permafrostSlowRadius;
    for (const auto& [target, hit, values] : _world.Consume<ApplyFreezeRequest>())
        if (IsLiving(target) && rules.Apply(target, hit.finalDamage, values) && ringRadius > 0)
            _world.Publish(SpawnFxRequest{PermafrostFxId, PositionOf(target), ringRadius, target});

    for (auto [enemy, freeze] : _frozen) {
        const bool wasFrozen = freeze.timeRemaining > 0;
        if (const auto tick = rules.Advance(enemy, freeze, deltaTime)) _world.Publish(BulletHitRequest{*tick, enemy});
        if (wasFrozen && freeze.timeRemaining <= 0) _world.Publish(KillFxRequest{enemy, PermafrostFxId});
    }
}

void ShockingSystem::OnUpdate(float deltaTime) {
    for (const auto& [target, hit, values] : _world.Consume<ApplyShockRequest>())
        if (IsLiving(target)) ShockChain(target, hit.finalDamage, values);

    ElementRules rules = Rules();
    for (auto [enemy, shock] : _shocked) {
        const auto restrike = [&](int hitDamage, const ShockingValues& values) {
            ShockChain(enemy, hitDamage, values);
        };
        if (const auto tick = rules.Advance(enemy, shock, deltaTime, restrike))
            _world.Publish(BulletHitRequest{*tick, enemy});
    }
}

void ShockingSystem::ShockChain(Entity first, int hitDamage, const ShockingValues& values) {
    const PhaseRuneComponent& rune = PhaseRune();
    SmallVector<Entity, 8> trace;
    for (Entity enemy = first; Rules().Apply(enemy, hitDamage, values);) {
        trace.push_back(enemy);
        if (std::ssize(trace) > rune.shockChainJumpCount || rune.shockChainRadius <= 0) return;
        const auto isFresh = [&trace](Entity other) { return !trace.contains(other); };
        const Target* next = _living.Nearest(PositionOf(enemy), isFresh, rune.shockChainRadius);
        if (!next) return;
        enemy = next->entity;
    }
}

} // namespace vg
