/*
 * Declares the service that answers a battle's questions about evolutions, with queries that go
 * through the saved loadout and a conversion step that writes to the repository once the tables
 * are there.
 */
#pragma once

#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"
#include "meta/model/loadout/IEvolutionMultiplierService.h"

#include <string_view>

namespace vg {

class EvolutionRepo;
class LoadoutRules;
class SavedLoadout;
struct MajorUpgradeEffectsSO;

/// Turns the saved evolutions into what a battle starts with.
class EvolutionMultiplierService final : public IEvolutionMultiplierService, public IBootstrapConfigurationCompleted {
public:
    // Added as a fraction for each unlocked upgrade, so 0.05 stands for 5 percent.
    static constexpr float MeatHealBonusPerUpgrade = 0.05f;
    static constexpr float LevelUpHealBonusPerUpgrade = 0.1f;

    struct Deps {
        EvolutionRepo& evolution;
        SavedLoadout& saved;
        LoadoutRules& rules;
        MajorUpgradeEffectsSO& majorEffects;
        // Sources of rerolls outside the evolutions. GetRerollCount adds what each one gives to
        // its own count.
        List<IFreeRerollProvider> freeRerolls;
    };
    explicit EvolutionMultiplierService(Deps deps) : _deps(std::move(deps)) {}

    const std::vector<ItemEffect>& GetEvolutionEffects() override;
    const std::vector<ItemEffect>& GetMajorUpgradeEffects() override;
    // One item for each unlocked major with this id, so repeats on the track add up.
    int GetStartingItemCount() const override { return CountUnlockedMajorUpgrades("upgrade_starting_item"); }
    int GetRerollCount() const override;
    const std::vector<std::string>& GetUnlockedItems() override;
    float GetMeatHealBonus() const override;
    float GetLevelUpHealBonus() const override;
    int GetUnlockedMajorEvoCount() const override;

    /// Converts a save that only counted its major upgrades to one that names the highest.
    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

private:
    int CountUnlockedMajorUpgrades(std::string_view majorUniqueId) const;

    Deps _deps;
    // The getters return references to these lists. Each getter has its own, so calling one
    // doesn't disturb the result of another, but calling the same one again refills it.
    std::vector<ItemEffect> _evolutionEffectsCache;
    std::vector<ItemEffect> _majorEffectsCache;
    std::vector<std::string> _unlockedItemsCache;
};

} // namespace vg
