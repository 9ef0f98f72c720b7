#include "combat/elements/ElementalValueResolver.h"

#include "combat/components/Gear.h"
#include "combat/components/Runes.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

template <class Component, class T>
T Field(const ElementalValueResolver& of, T Component::* field, std::type_identity_t<T> withoutIt = {}) {
    const auto* component = of.world.Find<Component>(of.hero);
    return component ? component->*field : withoutIt;
}

float DoubledBy(const ElementalValueResolver& of, std::string_view itemId) { return of.hasItem(itemId) ? 2.f : 1.f; }

} // namespace

BurningValues ElementalValueResolver::ResolveBurning() const {
    return {.fireRateMultiplier = DoubledBy(*this, "item_enhanced_fire") *
                                  Field(*this, &CoreRuneComponent::burnTickRateMultiplier, 1) *
                                  config.burningFireRateMultiplier,
            .ignitionDamageEscalation = Field(*this, &AmuletComponent::ignitionDamageEscalation),
            .extraBurnTicks = Field(*this, &GlovesComponent::extraBurnTicks),
            .contagionEnabled = Field(*this, &PhaseRuneComponent::wildfireSpreadEnabled)};
}

PoisonValues ElementalValueResolver::ResolvePoison() const {
    // Gloves without the effect leave the multiplier at 0, which must not shorten the poison to nothing.
    const float duration = Field(*this, &GlovesComponent::poisonDurationMultiplier);
    return {.fireRateMultiplier = DoubledBy(*this, "item_enhanced_poison") * config.poisonFireRateMultiplier,
            .contagionEnabled = Field(*this, &BodyArmourComponent::poisonContagionEnabled),
            .poisonDurationMultiplier = duration > 0 ? duration : 1};
}

FreezingValues ElementalValueResolver::ResolveFreezing() const {
    const float duration =
        hasItem("item_enhanced_frost") ? config.freezingEnhancedDuration : config.freezingBaseDuration;
    return {.freezeDuration = duration * Field(*this, &CoreRuneComponent::freezeDurationMultiplier, 1),
            .cooldownDuration = config.freezingCooldownDuration,
            .brittleDamageMultiplier = Field(*this, &BeltComponent::brittleDamageMultiplier)};
}

ShockingValues ElementalValueResolver::ResolveShocking() const {
    return {.stunDuration = config.shockingStunDuration * DoubledBy(*this, "item_enhanced_lightning"),
            .weakenDamageReduction = Field(*this, &BootsComponent::conductivityDamageReduction),
            .weakenDuration = Field(*this, &BootsComponent::conductivityDuration)};
}

} // namespace vg
