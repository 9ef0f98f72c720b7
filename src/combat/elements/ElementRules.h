#pragma once

#include "base/math/Math.h"
#include "combat/components/Elements.h"

#include <algorithm>
#include <optional>

namespace vg {

class RandomSource;
class World;
struct GameplayConfig;

/// How one attacker's four elements take hold of a target and run their course. It is made afresh wherever it is
/// needed. The `Advance` functions give the hit that lands in this step, if any, and remove a status that is over.
class ElementRules final {
public:
    ElementRules(World& world, Entity attacker, RandomSource& random, const GameplayConfig& config)
        : _world(world), _attacker(attacker), _random(random), _config(config) {}

    // Burning and poison are runs of ticks, which stack tick by tick and spread to neighbours. `Values` is
    // `BurningValues` or `PoisonValues`.

    void Apply(Entity target, int hitDamage, const BurningValues& values);
    /// An instant poison lands its first tick at once.
    void Apply(Entity target, int hitDamage, const PoisonValues& values, bool instant = false);
    template <class Values>
    std::optional<DamageContext> Advance(Entity target, TickingStatus<Values>& status, float deltaTime);

    /// The tick damage that a contagious status tries to spread in this step; mostly 0.
    template <class Values> int AdvanceContagion(TickingStatus<Values>& status, float deltaTime) const;
    /// Passes a neighbour's status on, unless the target has it or has just had it.
    template <class Values> void Infect(Entity target, int tickDamage, const Values& values);
    template <class Values> void Advance(Entity target, ContagionCooldown<Values>& cooldown, float deltaTime);

    /// Adds a run of `count` ticks to those pending, first to first, as many as the ring holds, and counts the
    /// application. Tick i deals the first one's damage times `growth(i)`.
    template <class Values>
    static void MergeTicks(TickingStatus<Values>& status, const ElementalTickDamage& first, int count, auto growth) {
        ++status.applications;
        TickRing& ring = status.ticks;
        const auto length = static_cast<std::size_t>(Clamp(count, 1, MaxPendingTicks));
        ring.resize(std::max(ring.size(), length));
        for (std::size_t i = 0; i < length; ++i) {
            const float factor = growth(static_cast<float>(i));
            ring[i].damage =
                SaturatingAdd(ring[i].damage, factor == 1 ? first.damage : ScaleDamage(first.damage, factor));
            ring[i].isCritical |= first.isCritical;
        }
        if (int& retrigger = ring[length - 1].retriggerBulletDamage; retrigger == 0)
            retrigger = first.retriggerBulletDamage;
    }

    /// False when the target is frozen already, or still immune.
    bool Apply(Entity target, int hitDamage, const FreezingValues& values);
    std::optional<DamageContext> Advance(Entity target, FreezingComponent& freeze, float deltaTime);

    /// Stuns, or restarts the stun; only a new shock brings a tick. False for a target that can't be shocked.
    bool Apply(Entity target, int hitDamage, const ShockingValues& values);
    /// After a critical tick the shock may strike again, and `restrike(hitDamage, values)` says how far that goes.
    std::optional<DamageContext> Advance(Entity target, ShockingComponent& shock, float deltaTime, auto restrike) {
        const std::optional<ElementalTickDamage> tick = TakeDueTick(shock, deltaTime);
        if (tick && tick->retriggerBulletDamage > 0) {
            restrike(tick->retriggerBulletDamage, ShockingValues(shock.values));
            ScheduleShockingDamageTick(shock, tick->retriggerBulletDamage);
        }
        return Conclude(target, shock, tick);
    }

private:
    /// The first tick of an application: a share of the hit, which may be critical.
    template <class ShareStat> ElementalTickDamage RollTick(int hitDamage, float defaultShare);
    bool TryRollElementalCrit();
    float TickInterval(float fireRateMultiplier) const;
    void Stack(Entity target, ElementalTickDamage first, const BurningValues& values);
    void Stack(Entity target, ElementalTickDamage first, const PoisonValues& values);
    template <class Values> TickingStatus<Values>& Begin(Entity target, const Values& values);

    void ScheduleShockingDamageTick(ShockingComponent& shock, int hitDamage);
    static std::optional<ElementalTickDamage> TakeDueTick(ShockingComponent& shock, float deltaTime);
    std::optional<DamageContext> Conclude(Entity target, const ShockingComponent& shock,
                                          std::optional<ElementalTickDamage> tick);

    World& _world;
    Entity _attacker;
    RandomSource& _random;
    const GameplayConfig& _config;
};

} // namespace vg
