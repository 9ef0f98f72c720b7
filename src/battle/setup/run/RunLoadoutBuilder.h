#pragma once

#include "battle/context/RunLoadout.h"

namespace vg {

class BaseWaveGameMode;
class IEquipmentEffectsProvider;
class IEquipmentStatsService;
class IEvolutionMultiplierService;
class IFTUEService;
class IHeroEffectsProvider;
class IRuneEffectsProvider;
class SelectedHeroProvider;

/// The menu's services that have a say in how the hero starts.
struct LoadoutSources {
    /// Asked for so that it exists first: a preview puts its own hero in the selected one's place.
    const BaseWaveGameMode& mode;
    IFTUEService& ftue;
    SelectedHeroProvider& selectedHero;
    IEvolutionMultiplierService& evolution;
    IEquipmentEffectsProvider& equipment;
    IEquipmentStatsService& equipmentStats;
    IRuneEffectsProvider& runes;
    IHeroEffectsProvider& heroEffects;
};

RunLoadout PreparePlayerState(const LoadoutSources& sources);

} // namespace vg
