#pragma once

#include "meta/model/loadout/Loadout.h"

namespace vg {

class EquipmentDataRepo;
class EvolutionRepo;
class HeroUnlockProvider;
class ISelectedHeroProvider;
class RuneDataRepo;
class SheetDatabaseSo;
struct FeatureFlagsSo;

struct EquipmentData;
struct EvolutionData;
struct RuneData;
struct SheetDatabase;

/// The records that a loadout is read from, and the heroes as the save holds them.
struct LoadoutRecords {
    const EquipmentData& equipment;
    const RuneData& runes;
    const EvolutionData& evolution;
    std::optional<HeroData> hero;
    std::vector<HeroData> ownedHeroes;
    bool heroesUnlocked = true;
};

/// The loadout of these records. Gear that the table doesn't know is left out.
Loadout ReadLoadout(LoadoutRecords records, const SheetDatabase& tables);

/// Reads this player's loadout out of the save.
class SavedLoadout final {
public:
    struct Deps {
        EquipmentDataRepo& equipment;
        RuneDataRepo& runes;
        EvolutionRepo& evolution;
        ISelectedHeroProvider& heroes;
        HeroUnlockProvider& heroUnlock;
        SheetDatabaseSo& tables;
        FeatureFlagsSo& flags;
    };
    explicit SavedLoadout(Deps deps) : _deps(deps) {}

    /// For stats. Gear that the table doesn't know is left out.
    Loadout Read() const;
    /// For skills and their share of the combat power, which gear doesn't give in a build without that feature.
    Loadout ReadSkills() const;

private:
    Deps _deps;
};

} // namespace vg
