/*
 * Registers the services behind the player's progress in the scope it is given. InstallLoadout
 * covers unlock triggers, equipment, runes, heroes and stats; InstallPlayer covers energy, profile
 * and bag. Neither calls the other, so a scope that needs both sets needs both calls. The order of
 * the lines carries meaning in places, such as the unlock providers and the rune migration, so
 * entries there can't be sorted freely.
 */
#include "meta/InstallPlayer.h"

#include "base/container/Scope.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "meta/model/loadout/SavedLoadout.h"
#include "meta/screens/energy/EnergyRefillService.h"
#include "meta/screens/profile/PlayerBagBadge.h"
#include "meta/screens/profile/PlayerLevelUpService.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/equipment/EquipmentAnalytics.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentMigrationService.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "meta/services/equipment/SlotLevelService.h"
#include "meta/services/heroes/HeroAnalytics.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/heroes/MetaProgressionService.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "meta/services/profile/AvatarUnlockService.h"
#include "meta/services/profile/BagAcquisitionService.h"
#include "meta/services/profile/PlayerBagService.h"
#include "meta/services/profile/ProfileAnalytics.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/runes/RuneAnalytics.h"
#include "meta/services/runes/RuneMergeService.h"
#include "meta/services/runes/RuneMigrationService.h"
#include "meta/services/runes/RuneService.h"
#include "meta/services/runes/RuneSorter.h"
#include "meta/services/stats/CombatPowerService.h"
#include "meta/services/stats/EvolutionMultiplierService.h"
#include "meta/services/stats/LoadoutServices.h"
#include "meta/services/stats/PlayerStatService.h"
#include "meta/tutorial/ArenaUnlockProvider.h"
#include "meta/tutorial/FTUEService.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "meta/tutorial/UnlockProviders.h"

namespace vg {

void InstallLoadout(Scope& scope) {
    // TutorialActions takes this record by its interface, to see whether the first hero shards
    // have been given.
    scope.Add<FTUEService>().As<IFTUEService>().Eager();
    // The root scope offers these among the unlock providers, in the order of their announcements.
    scope.Add<RuneUnlockProvider>();
    // Its place here puts the hero's announcement after the runes' and before the arena's.
    scope.Add<HeroUnlockProvider>();
    scope.Add<ArenaUnlockProvider>().As<IBootstrapConfigurationCompleted>();
    scope.Add<FeatureUnlockService>();
    // The interfaces come on top of the type's own name: TutorialActions takes FtueTriggerService
    // itself, while two stages of the bootstrap reach it through these.
    scope.Add<FtueTriggerService>().As<IBootstrapConfigurationCompleted, IBootstrapGameReady>();

    scope.Add<EquipmentAnalytics>();
    scope.Add<EquipmentService>().As<IEquipmentService>();
    scope.Add<EquipmentMergeService>().As<IEquipmentMergeService>();
    scope.Add<EquipmentSortSettings>();
    scope.Add<EquipmentMigrationService>();
    scope.Add<SlotLevelService>();

    scope.Add<RuneAnalytics>();
    // Before the Primal slots weigh the worn runes.
    scope.Add<RuneMigrationService>();
    scope.Add<PrimalSlotUnlockService>();
    scope.Add<RuneService>().As<IRuneService>();
    scope.Add<RuneMergeService>().As<IRuneMergeService>();
    scope.Add<RuneSortSettings>();

    scope.Add<HeroAnalytics>();
    // Registered under its own type alone, which is how TutorialActions takes it to ask whether a
    // hero is unlocked.
    scope.Add<HeroService>();
    scope.Add<SelectedHeroProvider>().As<ISelectedHeroProvider>();
    // The evolution tour gets its track from here, to check that the first step can be bought
    // before pointing at it.
    scope.Add<MetaProgressionService>().Eager();

    scope.Add<SavedLoadout>();
    scope.Add<LoadoutRules>();
    scope.Add<LoadoutDecorator>().As<IBootstrapConfigurationCompleted>();
    // Equipment, runes and heroes each offer their effects through an interface of their own, so a
    // user of one needn't name the class behind it.
    scope.Add<EquipmentEffectsService>().As<IEquipmentEffectsProvider>();
    // One registration answers to both interfaces, so the runes' effects and their stats come from
    // the same class.
    scope.Add<RuneStatService>().As<IRuneEffectsProvider, IRuneStatService>();
    scope.Add<HeroStatService>().As<IHeroEffectsProvider>();
    scope.Add<EvolutionMultiplierService>().As<IEvolutionMultiplierService, IBootstrapConfigurationCompleted>();
    scope.Add<PlayerStatService>().As<IPlayerStatService>();
    // Tied to the stage at which the game is ready, unlike LoadoutDecorator and
    // EvolutionMultiplierService, which are tied to the completed configuration.
    scope.Add<CombatPowerService>().As<IBootstrapGameReady>();
}

void InstallPlayer(Scope& scope) {
    // Tied to the completed configuration, as are AvatarUnlockService and PlayerBagService below.
    // The other services in this function take no part in the bootstrap through an interface.
    scope.Add<EnergyService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<EnergyRefillService>();

    scope.Add<ProfileService>();
    scope.Add<ProfileAnalytics>();
    scope.Add<AvatarUnlockService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<PlayerLevelUpService>();

    // Offered as an ILobbyBadge, so that code which works with badges needn't know this class.
    scope.Add<PlayerBagBadge>().As<ILobbyBadge>();
    scope.Add<BagSortSettings>();
    // The one eager entry in this function: it doesn't wait for a first request.
    scope.Add<BagAcquisitionService>().Eager();
    scope.Add<PlayerBagService>().As<IBootstrapConfigurationCompleted>();
}

} // namespace vg
