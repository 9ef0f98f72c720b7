#pragma once

#include "meta/model/loadout/LoadoutProviders.h"

// The three views that a battle has of the saved loadout. The rules are those of `LoadoutRules` and `LoadoutDecorator`.

namespace vg {

class EquipmentEffectsCsvLoader;
class LoadoutDecorator;
class LoadoutRules;
class RuneEffectsCsvLoader;
class SavedLoadout;

/// Turns the saved gear into the effects and the stats that a run and the screens read.
class EquipmentStatsService final : public IEquipmentEffectsProvider, public IEquipmentStatsService {
public:
    struct Deps {
        SavedLoadout& saved;
        LoadoutRules& rules;
        LoadoutDecorator& decorator;
        EquipmentEffectsCsvLoader& effects;
    };
    explicit EquipmentStatsService(Deps deps) : _deps(deps) {}

    std::vector<ItemEffect> GetEquipmentEffects() const override;
    std::vector<ItemEffect> GetCustomEquippedEffects() const override;
    std::vector<EquippedGameItem> GetEquippedItems() const override;
    std::vector<std::string> GetGrantedItems() const override;

    void DecorateWeaponComponent(WeaponComponent& weapon) const override;
    void DecorateBodyArmourComponent(BodyArmourComponent& bodyArmour) const override;
    void DecorateAmuletComponent(AmuletComponent& amulet) const override;
    void DecorateBeltComponent(BeltComponent& belt) const override;
    void DecorateGlovesComponent(GlovesComponent& gloves) const override;
    void DecorateBootsComponent(BootsComponent& boots) const override;

private:
    void Decorate(auto& component) const;

    Deps _deps;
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
