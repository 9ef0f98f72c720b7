#include "combat/elements/ElementalValueResolver.h"

#include "combat/components/Gear.h"
#include "combat/components/Runes.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <string_view>
#include <utility>

namespace vg {
namespace {

/// The items that give a hero's bullets an element, and that element. Of several, the one picked last leads.
constexpr std::pair<std::string_view, ElementalType> BulletElementItems[] = {
    {"item_burning_bullets", ElementalType::Burning},
    {"item_freezing_bullets", ElementalType::Freezing},
    {"item_shocking_bullets", ElementalType::Shocking},
    {"item_poison_bullets", ElementalType::Poison},
};

template <class Component, class T>
T Field(const ElementalValueResolver& of, T Component::* field, std::type_identity_t<T> withoutIt = {}) {
    const auto* component = of.world.Find<Component>(of.hero);
    return component ? component->*field : withoutIt;
}

float DoubledBy(bool enhanced) { return enhanced ? 2.f : 1.f; }

} // namespace

ElementalItems ReadElementalItems(std::span<const std::string> itemIds) {
    static constexpr std::pair<std::string_view, bool ElementalItems::*> Flags[] = {
        {"item_burning_bullets", &ElementalItems::burningBullets},
        {"item_poison_bullets", &ElementalItems::poisonBullets},
        {"item_shocking_bullets", &ElementalItems::shockingBullets},
        {"item_freezing_bullets", &ElementalItems::freezingBullets},
        {"item_enhanced_fire", &ElementalItems::enhancedFire},
        {"item_enhanced_poison", &ElementalItems::enhancedPoison},
        {"item_enhanced_frost", &ElementalItems::enhancedFrost},
        {"item_enhanced_lightning", &ElementalItems::enhancedLightning},
    };
    ElementalItems items;
    for (const std::string& id : itemIds) {
        for (const auto& [item, flag] : Flags)
            if (id == item) items.*flag = true;
        for (const auto& [item, element] : BulletElementItems)
            if (id == item) items.leading = element;
    }
    return items;
}

BurningValues ElementalValueResolver::ResolveBurning() const {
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
    const float duration = items.enhancedFrost ? config.freezingEnhancedDuration : config.freezingBaseDuration;
    return {.freezeDuration = duration * Field(*this, &CoreRuneComponent::freezeDurationMultiplier, 1),
            .cooldownDuration = config.freezingCooldownDuration,
            .brittleDamageMultiplier = Field(*this, &BeltComponent::brittleDamageMultiplier)};
}

ShockingValues ElementalValueResolver::ResolveShocking() const {
    return {.stunDuration = config.shockingStunDuration * DoubledBy(items.enhancedLightning),
            .weakenDamageReduction = Field(*this, &BootsComponent::conductivityDamageReduction),
            .weakenDuration = Field(*this, &BootsComponent::conductivityDuration)};
}

} // namespace vg
