#pragma once

#include "base/signals/Signal.h"

#include <vector>

namespace vg {

class EquipmentDataRepo;
class EquipmentMergeService;
class IEquipmentService;
class EvolutionRepo;
class HeroDataRepo;
class HeroService;
class HeroUnlockProvider;
class InventoryDataRepo;
class PlayerDataRepo;
class RuneDataRepo;
class IRuneMergeService;
class IRuneService;
class RuneUnlockProvider;

/// What a badge calls the player to.
enum class Notice {
    None,
    /// Something can be merged, or a worn piece levelled.
    Improve,
    /// A hero can be unlocked.
    New,
    /// Something stronger is at hand.
    Better,
};

/// Says where on the equipment tab there is something to do.
class LoadoutNotices final {
public:
    struct Deps {
        EquipmentDataRepo& gearRepo;
        InventoryDataRepo& inventoryRepo;
        RuneDataRepo& runeRepo;
        HeroDataRepo& heroRepo;
        EvolutionRepo& evolutionRepo;
        PlayerDataRepo& playerRepo;
        const IEquipmentService& gear;
        const EquipmentMergeService& gearMerge;
        const IRuneService& runes;
        const IRuneMergeService& runeMerge;
        const HeroService& heroes;
        const RuneUnlockProvider& runeUnlock;
        const HeroUnlockProvider& heroUnlock;
    };
    explicit LoadoutNotices(Deps deps);

    Notice ForGearMerge() const;
    Notice ForGear() const;
    Notice ForRuneMerge() const;
    Notice ForRunes() const;
    /// Nothing while the heroes' section is shut.
    Notice ForHeroes() const;
    /// What the heroes call to, open or shut.
    Notice ForAnyHero() const;
    /// For the tab as a whole.
    bool HasAny() const;

    /// Something that the notices, the locks or the hero's stats depend on has changed.
    Signal<> OnChanged;

private:
    Deps _deps;
    std::vector<Subscription> _changes;
};

} // namespace vg
