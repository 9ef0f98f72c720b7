/*
 * Turns a hero's picked items, gear and runes into the numbers that its elements work with.
 * `ReadElementalItems` first folds the items into flags, and the resolver then combines those
 * flags with the tuning and with single fields of the hero's components. Nothing is stored, so a
 * change of gear shows in the next call.
 */
#include "combat/elements/ElementalValueResolver.h"

#include "combat/components/Gear.h"
#include "combat/components/Runes.h"
#include "config/tables/ItemRows.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <utility>

namespace vg {
namespace {

// `withoutIt` stands in only for a missing component; one that is there with its field at 0 gives
// 0. `type_identity_t` leaves `T` to be deduced from the field alone, so a plain 1 can be passed
// for a float.
template <class Component, class T>
T Field(const ElementalValueResolver& of, T Component::* field, std::type_identity_t<T> withoutIt = {}) {
    const auto* component = of.world.Find<Component>(of.hero);
    return component ? component->*field : withoutIt;
}

float DoubledBy(bool enhanced) { return enhanced ? 2.f : 1.f; }

} // namespace

ElementalItems ReadElementalItems(std::span<const Item* const> items) {
    static constexpr std::pair<ElementalType, bool ElementalItems::*> Bullets[] = {
        {ElementalType::Burning, &ElementalItems::burningBullets},
        {ElementalType::Poison, &ElementalItems::poisonBullets},
        {ElementalType::Shocking, &ElementalItems::shockingBullets},
        {ElementalType::Freezing, &ElementalItems::freezingBullets},
    };
    static constexpr std::pair<ElementalType, bool ElementalItems::*> Enhanced[] = {
        {ElementalType::Burning, &ElementalItems::enhancedFire},
        {ElementalType::Poison, &ElementalItems::enhancedPoison},
        {ElementalType::Freezing, &ElementalItems::enhancedFrost},
        {ElementalType::Shocking, &ElementalItems::enhancedLightning},
    };
    ElementalItems held;
    // Flags are only ever switched on, so duplicates change nothing, and one item may set both a
    // bullet and an enhanced flag. The pointers are read unchecked and must not be null.
    for (const Item* item : items) {
        for (const auto& [element, flag] : Bullets)
            if (item->bulletElement == element) held.*flag = true;
        for (const auto& [element, flag] : Enhanced)
            if (item->enhancedElement == element) held.*flag = true;
        // The last item with a bullet element wins: burning and then freezing sets both bullet
        // flags but leaves freezing as `leading`. An item that only enhances doesn't touch it.
        if (item->bulletElement != ElementalType::None) held.leading = item->bulletElement;
    }
    return held;
}

BurningValues ElementalValueResolver::ResolveBurning() const {
    // The factors multiply, so a missing rune has to count as 1, not 0. With enhanced fire, a rune
    // of 1.5 and a tuning value of 1, the rate is 2 * 1.5 * 1 = 3.
    return {.fireRateMultiplier = DoubledBy(items.enhancedFire) *
                                  Field(*this, &CoreRuneComponent::burnTickRateMultiplier, 1) *
                                  config.burningFireRateMultiplier,
            .ignitionDamageEscalation = Field(*this, &AmuletComponent::ignitionDamageEscalation),
            .extraBurnTicks = Field(*this, &GlovesComponent::extraBurnTicks),
            .contagionEnabled = Field(*this, &PhaseRuneComponent::wildfireSpreadEnabled)};
}

PoisonValues ElementalValueResolver::ResolvePoison() const {
    // Gloves without the effect leave the multiplier at 0, which must not shorten the poison to nothing.
    const float duration = Field(*this, &GlovesComponent::poisonDurationMultiplier);
    return {.fireRateMultiplier = DoubledBy(items.enhancedPoison) * config.poisonFireRateMultiplier,
            .contagionEnabled = Field(*this, &BodyArmourComponent::poisonContagionEnabled),
            .poisonDurationMultiplier = duration > 0 ? duration : 1};
}

FreezingValues ElementalValueResolver::ResolveFreezing() const {
    // Enhanced frost picks another base duration from the tuning, where the other three elements
    // double a value. The rune then scales whichever was picked.
    const float duration = items.enhancedFrost ? config.freezingEnhancedDuration : config.freezingBaseDuration;
    return {.freezeDuration = duration * Field(*this, &CoreRuneComponent::freezeDurationMultiplier, 1),
            .cooldownDuration = config.freezingCooldownDuration,
            .brittleDamageMultiplier = Field(*this, &BeltComponent::brittleDamageMultiplier)};
}

ShockingValues ElementalValueResolver::ResolveShocking() const {
    // The enhancement doubles the stun alone. Both weaken values come from the boots and are 0
    // without them.
    return {.stunDuration = config.shockingStunDuration * DoubledBy(items.enhancedLightning),
            .weakenDamageReduction = Field(*this, &BootsComponent::conductivityDamageReduction),
            .weakenDuration = Field(*this, &BootsComponent::conductivityDuration)};
}

} // namespace vg
