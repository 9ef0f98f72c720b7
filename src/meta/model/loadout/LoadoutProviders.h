#pragma once

#include "core/enums/StatType.h"
#include "meta/model/loadout/EquippedGameItem.h"

#include <string>
#include <string_view>
#include <vector>

// What a battle takes from the player's gear, runes and heroes. Each `Decorate` resets the component, then fills it
// from the effect tables. Only the weapon and the hero's ability keep their counters and timers.

namespace vg {

struct AmuletComponent;
struct BeltComponent;
struct BodyArmourComponent;
struct BootsComponent;
struct CoreRuneComponent;
struct GlovesComponent;
struct HeroAbilityComponent;
struct IronRuneComponent;
struct PhaseRuneComponent;
struct PrimalRuneComponent;
struct SkillRarityPercentage;
struct SkillTypePercentage;
struct WeaponComponent;

/// What the worn gear brings to a run: the pieces' effects, what their rarities add, and the items they grant.
class IEquipmentEffectsProvider {
public:
    virtual ~IEquipmentEffectsProvider() = default;
    // These two are lists that the provider keeps: each call empties and refills its own, so read one before asking
    // for it again.
    /// Each piece's damage or health.
    virtual const std::vector<ItemEffect>& GetEquipmentEffects() const = 0;
    /// What their rarities add.
    virtual const std::vector<ItemEffect>& GetCustomEquippedEffects() const = 0;
    // These two are empty in a build without gear.
    virtual std::vector<EquippedGameItem> GetEquippedItems() const = 0;
    virtual std::vector<std::string> GetGrantedItems() const = 0;
};

class IEquipmentStatsService {
public:
    virtual ~IEquipmentStatsService() = default;
    virtual std::vector<ItemEffect> GetCustomEquippedEffects() const = 0;
    virtual void DecorateWeaponComponent(WeaponComponent& weapon) const = 0;
    virtual void DecorateBodyArmourComponent(BodyArmourComponent& bodyArmour) const = 0;
    virtual void DecorateAmuletComponent(AmuletComponent& amulet) const = 0;
    virtual void DecorateBeltComponent(BeltComponent& belt) const = 0;
    virtual void DecorateGlovesComponent(GlovesComponent& gloves) const = 0;
    virtual void DecorateBootsComponent(BootsComponent& boots) const = 0;
};

class IRuneEffectsProvider {
public:
    virtual ~IRuneEffectsProvider() = default;
    virtual std::vector<ItemEffect> GetRuneEffects() const = 0;
    virtual std::vector<SkillRarityPercentage> GetSkillRarityPercentages() const = 0;
    virtual std::vector<SkillTypePercentage> GetSkillTypePercentages() const = 0;
    virtual std::vector<std::string> GetGrantedItems() const = 0;
    virtual bool ForceFirstSelectionLegendary() const = 0;
    /// 0 without a rune that sets it.
    virtual int ConsecutiveLowRarityThreshold() const = 0;
};

class IRuneStatService {
public:
    virtual ~IRuneStatService() = default;
    virtual void DecorateIronRuneComponent(IronRuneComponent& iron) const = 0;
    virtual void DecoratePrimalRuneComponent(PrimalRuneComponent& primal) const = 0;
    virtual void DecorateCoreRuneComponent(CoreRuneComponent& core) const = 0;
    virtual void DecoratePhaseRuneComponent(PhaseRuneComponent& phase) const = 0;
};

class IHeroEffectsProvider {
public:
    virtual ~IHeroEffectsProvider() = default;
    // These two include what every owned hero gives to all, and are empty until heroes are unlocked.
    virtual std::vector<ItemEffect> GetSelectedHeroEffects() const = 0;
    virtual std::vector<ItemEffect> GetSpecificHeroEffects(std::string_view heroId, int level, int star) const = 0;
    virtual void DecorateHeroAbilityComponent(HeroAbilityComponent& ability) const = 0;
};

} // namespace vg
