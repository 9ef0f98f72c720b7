#include "meta/InstallPlayer.h"

#include "base/container/Scope.h"
#include "meta/energy/EnergyRefillService.h"
#include "meta/energy/EnergyService.h"
#include "meta/energy/InsufficientCurrencyHandler.h"
#include "meta/equipment/EquipmentAnalytics.h"
#include "meta/equipment/EquipmentMergeService.h"
#include "meta/equipment/EquipmentMigrationService.h"
#include "meta/equipment/EquipmentService.h"
#include "meta/equipment/EquipmentSorter.h"
#include "meta/profile/AvatarUnlockService.h"
#include "meta/profile/BagAcquisitionService.h"
#include "meta/profile/PlayerBagBadge.h"
#include "meta/profile/PlayerBagService.h"
#include "meta/profile/PlayerLevelUpService.h"
#include "meta/profile/ProfileAnalytics.h"
#include "meta/profile/ProfileService.h"
#include "meta/runes_heroes/evolution/MetaProgressionService.h"
#include "meta/runes_heroes/heroes/HeroAnalytics.h"
#include "meta/runes_heroes/heroes/HeroService.h"
#include "meta/runes_heroes/heroes/SelectedHeroProvider.h"
#include "meta/runes_heroes/runes/PrimalSlotUnlockService.h"
#include "meta/runes_heroes/runes/RuneAnalytics.h"
#include "meta/runes_heroes/runes/RuneMergeService.h"
#include "meta/runes_heroes/runes/RuneService.h"
#include "meta/runes_heroes/runes/RuneSorter.h"
#include "meta/stats/CombatPowerService.h"
#include "meta/stats/EvolutionMultiplierService.h"
#include "meta/stats/LoadoutDecorator.h"
#include "meta/stats/LoadoutRules.h"
#include "meta/stats/LoadoutServices.h"
#include "meta/stats/PlayerStatService.h"
#include "meta/stats/SavedLoadout.h"
#include "meta/tutorial/FTUEService.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "meta/tutorial/UnlockProviders.h"

namespace vg {

void InstallLoadout(Scope& scope) {
    scope.Add<FTUEService>().As<IFTUEService>().Eager();
    scope.Add<RuneUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Add<HeroUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Add<FeatureUnlockService>();
    scope.Add<FtueTriggerService>().As<IBootstrapConfigurationCompleted, IBootstrapGameReady>();

    scope.Add<EquipmentAnalytics>();
    scope.Add<EquipmentService>();
    scope.Add<EquipmentMergeService>();
    scope.Add<EquipmentSortSettings>();
    scope.Add<EquipmentMigrationService>().As<IBootstrapAppLoadedListener>();

    scope.Add<RuneAnalytics>();
    scope.Add<PrimalSlotUnlockService>();
    scope.Add<RuneService>();
    scope.Add<RuneMergeService>();
    scope.Add<RuneSortSettings>();

    scope.Add<HeroAnalytics>();
    scope.Add<HeroService>();
    scope.Add<SelectedHeroProvider>().As<ISelectedHeroProvider>();
    scope.Add<MetaProgressionService>();

    scope.Add<SavedLoadout>();
    scope.Add<LoadoutRules>();
    scope.Add<LoadoutDecorator>().As<IBootstrapConfigurationCompleted>();
    scope.Add<EquipmentStatsService>().As<IEquipmentEffectsProvider, IEquipmentStatsService>();
    scope.Add<RuneStatService>().As<IRuneEffectsProvider, IRuneStatService>();
    scope.Add<HeroStatService>().As<IHeroEffectsProvider>();
    scope.Add<EvolutionMultiplierService>().As<IEvolutionMultiplierService, IBootstrapConfigurationCompleted>();
    scope.Add<PlayerStatService>().As<IPlayerStatService>();
    scope.Add<CombatPowerService>().As<IBootstrapGameReady>();
}

void InstallPlayer(Scope& scope) {
    scope.Add<EnergyService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<EnergyRefillService>();
    scope.Add<InsufficientCurrencyHandler>().Eager();

    scope.Add<ProfileService>().As<IBootstrapLoginListener>();
    scope.Add<ProfileAnalytics>();
    scope.Add<AvatarUnlockService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<PlayerLevelUpService>();

    scope.Add<PlayerBagBadge>().As<ILobbyBadge>();
    scope.Add<BagSortSettings>();
    scope.Add<BagAcquisitionService>().Eager();
    scope.Add<PlayerBagService>().As<IBootstrapConfigurationCompleted>();
}

} // namespace vg
