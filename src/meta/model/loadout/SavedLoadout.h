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
