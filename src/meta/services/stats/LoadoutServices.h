#pragma once

#include "meta/model/loadout/Loadout.h"
#include "meta/model/loadout/LoadoutProviders.h"

// The views that a battle has of the saved loadout. The rules are those of `LoadoutRules` and `LoadoutDecorator`.

namespace vg {

class EquipmentEffectsCsvLoader;
class LoadoutDecorator;
class LoadoutRules;
class RuneEffectsCsvLoader;
class SavedLoadout;

/// Turns the saved gear, as it is worn at the time of asking, into the effects and the items that a run reads.
class EquipmentEffectsService final : public IEquipmentEffectsProvider {
public:
    struct Deps {
        SavedLoadout& saved;
        LoadoutRules& rules;
        EquipmentEffectsCsvLoader& effects;
    };
    explicit EquipmentEffectsService(Deps deps) : _deps(deps) {}

    const std::vector<ItemEffect>& GetEquipmentEffects() const override;
    const std::vector<ItemEffect>& GetCustomEquippedEffects() const override;
    std::vector<EquippedGameItem> GetEquippedItems() const override;
    std::vector<std::string> GetGrantedItems() const override;

private:
    Deps _deps;
    // Kept between calls, so that asking again allocates nothing new.
    mutable std::vector<ItemEffect> _equipmentEffectsCache;
    mutable std::vector<ItemEffect> _customEffectsCache;
};

/// What the gear of one battle gives beyond the pieces' own stats: the table's extra effects and the hero's six gear
/// components. The worn pieces are read once, as it is made; what is put on or changed afterwards is not seen.
class EquipmentStatsService final : public IEquipmentStatsService {
public:
    struct Deps {
        const IEquipmentEffectsProvider& equipment;
        LoadoutRules& rules;
        LoadoutDecorator& decorator;
    };
    explicit EquipmentStatsService(Deps deps);

    std::vector<ItemEffect> GetCustomEquippedEffects() const override;

    void DecorateWeaponComponent(WeaponComponent& weapon) const override;
    void DecorateBodyArmourComponent(BodyArmourComponent& bodyArmour) const override;
    void DecorateAmuletComponent(AmuletComponent& amulet) const override;
    void DecorateBeltComponent(BeltComponent& belt) const override;
    void DecorateGlovesComponent(GlovesComponent& gloves) const override;
    void DecorateBootsComponent(BootsComponent& boots) const override;

private:
    void Decorate(auto& component) const;

    Deps _deps;
    /// Only its gear is filled.
    Loadout _cachedEquippedItems;
};

class RuneStatService final : public IRuneEffectsProvider, public IRuneStatService {
public:
    struct Deps {
        SavedLoadout& saved;
        LoadoutRules& rules;
        LoadoutDecorator& decorator;
        RuneEffectsCsvLoader& effects;
    };
    explicit RuneStatService(Deps deps) : _deps(deps) {}

    std::vector<ItemEffect> GetRuneEffects() const override;
    std::vector<SkillRarityPercentage> GetSkillRarityPercentages() const override;
    std::vector<SkillTypePercentage> GetSkillTypePercentages() const override;
    std::vector<std::string> GetGrantedItems() const override;
    bool ForceFirstSelectionLegendary() const override;
    int ConsecutiveLowRarityThreshold() const override;

    void DecorateIronRuneComponent(IronRuneComponent& iron) const override;
    void DecoratePrimalRuneComponent(PrimalRuneComponent& primal) const override;
    void DecorateCoreRuneComponent(CoreRuneComponent& core) const override;
    void DecoratePhaseRuneComponent(PhaseRuneComponent& phase) const override;

private:
    /// What `lookUp` of the effect file gives, rune by rune.
    auto Gather(auto lookUp) const;
    /// From the first rune that has it.
    template <class T> T GetEquippedRuneField(std::string_view name) const;
    void Decorate(auto& component) const;

    Deps _deps;
};

class HeroStatService final : public IHeroEffectsProvider {
public:
    struct Deps {
        SavedLoadout& saved;
        LoadoutRules& rules;
        LoadoutDecorator& decorator;
    };
    explicit HeroStatService(Deps deps) : _deps(deps) {}

    std::vector<ItemEffect> GetSelectedHeroEffects() const override;
    std::vector<ItemEffect> GetSpecificHeroEffects(std::string_view heroId, int level, int star) const override;
    void DecorateHeroAbilityComponent(HeroAbilityComponent& ability) const override;

private:
    Deps _deps;
};

} // namespace vg
