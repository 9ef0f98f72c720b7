/*
 * Registers the services that carry a run from its opening to its payout, and the systems for
 * waves, bosses, effects and the end of the run. Services go straight into the scope, while each
 * system is bound to a SystemSlot. Context later walks those slots in the order of their values
 * and builds the systems, so the order of the AddSystem calls does not decide the order in which
 * they run. Many services are registered under an interface, through which systems and other
 * folders reach them without knowing the class.
 */
#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/PerformanceReportingService.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/BattleControls.h"
#include "battle/setup/Context.h"
#include "battle/setup/GameDataSystem.h"
#include "battle/setup/GameModeEndSystem.h"
#include "battle/setup/bosses/BarSwapSystem.h"
#include "battle/setup/bosses/BattleMarkers.h"
#include "battle/setup/bosses/BossAreaSystem.h"
#include "battle/setup/bosses/BouncerInitializationSystem.h"
#include "battle/setup/bosses/DynamicBossHpSystem.h"
#include "battle/setup/revival/DeathFlow.h"
#include "battle/setup/revival/RevivalCoinFlowHandler.h"
#include "battle/setup/run/BargainerRoll.h"
#include "battle/setup/run/BossAdvert.h"
#include "battle/setup/run/Introduction.h"
#include "battle/setup/run/LevelUpSupport.h"
#include "battle/setup/run/RunEnding.h"
#include "battle/setup/run/RunLoadoutBuilder.h"
#include "battle/setup/run/RunPayout.h"
#include "battle/setup/run/RunResultScreen.h"
#include "battle/setup/run/RunSessionOpener.h"
#include "battle/setup/run/RunStartingItems.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "battle/setup/run/WaveGameModeCoordinator.h"
#include "battle/setup/run/WaveTransitions.h"
#include "battle/setup/waves/CoinCaveSystem.h"
#include "battle/setup/waves/SpawnEnemySystem.h"
#include "battle/setup/waves/TriggerEventSystem.h"
#include "battle/setup/waves/WaveCoinRewardSystem.h"
#include "battle/setup/waves/WaveEnemyKeeper.h"
#include "battle/setup/waves/WaveOrchestratorV3System.h"
#include "battle/setup/waves/WaveSpawner.h"
#include "combat/views/EntityViewSystem.h"
#include "combat/views/FxSystems.h"
#include "meta/services/stats/LoadoutServices.h"

namespace vg {
namespace {

// Holds the services only; none of them is stepped by the system group. What they do each frame,
// if anything, starts from Context or from a system that calls them.
void InstallRun(Scope& services) {
    // Made by a function because its value is computed: the resolver fills LoadoutSources, and
    // PreparePlayerState turns them into the loadout.
    services.AddMade<RunLoadout>([](Resolver& resolver) {
        return std::make_unique<RunLoadout>(PreparePlayerState(resolver.Fill<LoadoutSources>()));
    });
    // Each battle reads the worn gear once, as it starts.
    services.Add<EquipmentStatsService>().As<IEquipmentStatsService>();
    services.Add<WaveGameModeSessionData>();
    services.Add<GameplayAnalytics>().As<IGameplayAnalytics>();
    services.Add<PerformanceTracker>();
    services.Add<PerformanceReportingService>().As<IPerformanceReporter>();
    services.Add<SessionRestoreController>();

    // Context is both the driver of the frame and the receiver of the hero's ability. Its
    // OnActivateHeroAbility only publishes a request to the world, so a caller needs no access to
    // the systems.
    services.Add<Context>().As<IHeroAbilityActivator>();
    services.Add<RunSessionOpener>();
    services.Add<RunStartingItems>();
    // Context::Start calls it twice: CreateGameplayState before the systems are built, and
    // StartGame last, after the hero has spawned and the gameplay listeners have been told.
    services.Add<WaveGameModeCoordinator>();
    services.Add<Introduction>();
    // Context reads this on every frame for the speed step, and on unpaused ones for auto-select,
    // so a change takes hold without any event.
    services.Add<BattleControls>().As<IBattleControls>();
    services.Add<BattleMarkers>().As<IPlayableAreaVisualizer, IBombView>();
    // Eager, so it exists from the start of the scope instead of waiting for somebody to ask for
    // one of its interfaces.
    services.Add<LevelUpSupport>().As<IReroll, ILevelUpHooks>().Eager();

    services.Add<BossAdvert>();
    services.Add<WaveTransitions>().As<IWaveNotificationHandler>();
    services.Add<BargainerRoll>();
    services.Add<DeathFlow>().As<IDeathHandler>();
    services.Add<RevivalCoinFlowHandler>();
    services.Add<RunResultScreen>();
    // The receiver of GameModeEndSystem's result: the system knows only IGameEndHandler and calls
    // SetResult on it.
    services.Add<RunEnding>().As<IGameEndHandler>();
    services.Add<RunPayout>();
}

} // namespace

void InstallSetup(BattleInstaller& battle) {
    InstallRun(battle.services);
    // Plain services without a slot: they are there to be asked for, and do not run by themselves
    // each frame.
    battle.services.Add<WaveSpawner>();
    battle.services.Add<WaveEnemyKeeper>();

    // None of the slots used here is EnemyPhysicsMovement or ChapterEnd, so Context puts all of
    // these systems in the Update phase. They stand still during a pause, since Context then skips
    // the group's update.
    battle.AddSystem<BossAreaSystem>(SystemSlot::BossArea);
    battle.AddSystem<WaveOrchestratorV3System>(SystemSlot::WaveOrchestratorV3);
    battle.AddSystem<TriggerEventSystem>(SystemSlot::TriggerEvent);
    battle.AddSystem<SpawnEnemySystem>(SystemSlot::SpawnEnemy);
    battle.AddSystem<BouncerInitializationSystem>(SystemSlot::BouncerInitialization);
    battle.AddSystem<CoinCaveSystem>(SystemSlot::CoinCave);
    battle.AddSystem<DynamicBossHpSystem>(SystemSlot::DynamicBossHp);
    battle.AddSystem<FxOwnerLifecycleSystem>(SystemSlot::FxOwnerLifecycle);
    battle.AddSystem<SpawnFxSystem>(SystemSlot::SpawnFx);
    battle.AddSystem<FxStateSystem>(SystemSlot::FxState);
    battle.AddSystem<WaveCoinRewardSystem>(SystemSlot::WaveCoinReward);
    // Consumes the coin requests, so another system that consumed AddCoinsRequest as well would
    // compete with it for them.
    battle.AddSystem<GameDataSystem>(SystemSlot::GameData);
    battle.AddSystem<BarSwapSystem>(SystemSlot::BarSwap);
    battle.AddSystem<EntityViewSystem>(SystemSlot::EntityView);
    battle.AddSystem<GameModeEndSystem>(SystemSlot::GameModeEnd);
}

} // namespace vg
