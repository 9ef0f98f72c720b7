/*
 * Works out when a caster's lightning or meteor strikes come due, and with what damage, radius and
 * knockback. The two types differ only in a table of pointers to components and tuning fields,
 * chosen once in the constructor, so the methods below hold no branches by type. Timers and
 * chances live in the caster's components, and the ticking writes back to them there. The methods
 * only return counts, rolls and numbers: the caller turns these into strikes and queues them.
 */
#include "combat/areas/StrikeScheduler.h"

#include "base/math/RandomSource.h"
#include "combat/components/Areas.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/shots/Cadence.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

// Points into the component itself, so that ticking moves the item's own timer. Null means that
// the caster doesn't hold the item.
template <class Item> float* TimerOf(const World& world, Entity caster) {
    Item* item = world.Find<Item>(caster);
    return item ? &item->timer : nullptr;
}

// Has no answer for a missing stat, unlike `TimerOf`, so the caster must carry the component.
template <class Stat> float EffectiveOf(const World& world, Entity caster) { return world.Get<Stat>(caster).effective; }

} // namespace

/// Where one type of strike keeps its numbers.
struct StrikeScheduler::Kind {
    // Functions rather than member pointers, because the component type itself differs between the
    // two strikes.
    float* (*itemTimer)(const World&, Entity);
    float (*damageStat)(const World&, Entity);
    float StrikeTuning::* fireRateMultiplier;
    float StrikeTuning::* damageMultiplier;
    float StrikeTuning::* radius;
    float StrikeTuning::* knockbackMultiplier;
    float PhaseRuneComponent::* runeInterval;
    float PhaseRuneComponent::* runeTimer;
    float PhaseRuneComponent::* onDamageChance;
};

// The tables are static, so the reference that a scheduler keeps stays valid. Whatever isn't
// lightning gets the meteor's table, so a third type would need a table and a case of its own.
const StrikeScheduler::Kind& StrikeScheduler::KindOf(StrikeType type) {
    static constexpr Kind Lightning{
        .itemTimer = TimerOf<LightningBulletsComponent>,
        .damageStat = EffectiveOf<LightningStrikeDamageStatComponent>,
        .fireRateMultiplier = &StrikeTuning::lightningBeamFireRateMultiplier,
        .damageMultiplier = &StrikeTuning::lightningDamageMultiplier,
        .radius = &StrikeTuning::lightningAOERadius,
        .knockbackMultiplier = &StrikeTuning::lightningKnockbackMultiplier,
        .runeInterval = &PhaseRuneComponent::lightningStrikeTimerInterval,
        .runeTimer = &PhaseRuneComponent::thunderStrikeTimer,
        .onDamageChance = &PhaseRuneComponent::lightningStrikeOnDamageChance,
    };
    static constexpr Kind Meteor{
        .itemTimer = TimerOf<MeteorBulletsComponent>,
        .damageStat = EffectiveOf<MeteorDamageStatComponent>,
        .fireRateMultiplier = &StrikeTuning::meteorStrikeFireRateMultiplier,
        .damageMultiplier = &StrikeTuning::meteorDamageMultiplier,
        .radius = &StrikeTuning::meteorAOERadius,
        .knockbackMultiplier = &StrikeTuning::meteorKnockbackMultiplier,
        .runeInterval = &PhaseRuneComponent::meteorStrikeTimerInterval,
        .runeTimer = &PhaseRuneComponent::meteorStrikeTimer,
        .onDamageChance = &PhaseRuneComponent::meteorStrikeOnDamageChance,
    };
    return type == StrikeType::Lightning ? Lightning : Meteor;
}

StrikeScheduler::StrikeScheduler(StrikeType type, World& world, RandomSource& random, const StrikeTuning& config)
    : _kind(KindOf(type)), _world(world), _random(random), _config(config) {}

int StrikeScheduler::TickTimers(Entity caster, float deltaTime, bool hasTargets) {
    int dueCount = 0;
    // Without targets the item's timer stands still and goes on from there later. The rate is the
    // product of stat and tuning: a fire rate of 2 with a multiplier of 0.5 ticks at 1.
    if (float* timer = _kind.itemTimer(_world, caster); timer && hasTargets)
        dueCount += TickCadence(*timer, deltaTime,
                                EffectiveOf<FireRateStatComponent>(_world, caster) * _config.*_kind.fireRateMultiplier);
    // An interval of zero or less switches the rune's strikes off, and never reaches `TickTimer`.
    if (auto* rune = _world.Find<PhaseRuneComponent>(caster); rune && rune->*_kind.runeInterval > 0)
        dueCount += TickTimer(rune->*_kind.runeTimer, deltaTime, rune->*_kind.runeInterval);
    return dueCount;
}

bool StrikeScheduler::RollRetaliation(Entity caster) {
    const auto* rune = _world.Find<PhaseRuneComponent>(caster);
    // A caster without the rune draws no random number, which leaves the sequence as it was for
    // later rolls.
    return rune && _random.Chance(rune->*_kind.onDamageChance);
}

DamageContext StrikeScheduler::RollDamage(Entity caster) {
    const float strength =
        static_cast<float>(_world.Get<DamageStatComponent>(caster).effective) * _config.*_kind.damageMultiplier;
    // Rounds up once, after all the factors. Damage 5 with multiplier 0.5 and stats of 1.5 and 1
    // makes 3.75, so 4; rounding the 2.5 up first would end at 5.
    const int damage =
        CeilToInt(strength * _kind.damageStat(_world, caster) * EffectiveOf<AoeDamageStatComponent>(_world, caster));
    DamageContext context = CriticalRoll::RollHitContext(_world, _random, damage, caster);
    context.isAoe = true;
    return context;
}

float StrikeScheduler::Radius(Entity caster) const {
    return _config.*_kind.radius * EffectiveOf<AOEStatComponent>(_world, caster);
}

float StrikeScheduler::KnockbackMultiplier() const { return _config.*_kind.knockbackMultiplier; }

} // namespace vg
