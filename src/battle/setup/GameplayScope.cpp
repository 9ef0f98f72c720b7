/*
 * Assembles the container of one battle in two steps: the run itself, then the share of each
 * battle folder. ConfigureRun finds out whether a menu scope exists, and that choice decides both
 * how the game mode is picked and whether standalone services are added. RegisterGameMode leaves
 * one BaseWaveGameMode behind on each path, which Context needs to size its pools and stores.
 */
#include "battle/setup/GameplayScope.h"

#include "base/log/GameLogger.h"
#include "battle/context/BattleInstaller.h"
#include "battle/setup/BattleGround.h"
#include "battle/setup/StandaloneServices.h"
#include "battle/setup/modes/ChapterGameMode.h"
#include "battle/setup/modes/CoinCaveGameMode.h"
#include "battle/setup/modes/DifficultyServices.h"
#include "battle/setup/modes/HeroPreviewGameMode.h"
#include "battle/setup/modes/RushArenaGameMode.h"
#include "config/InstallConfig.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabase.h"
#include "core/flow/GameModeSelector.h"
#include "liveops/ports/SideModePorts.h"

namespace vg {
namespace {

/// False when the table has no such difficulty.
bool RegisterCoinCave(Scope& scope) {
    // The row is looked up now, during registration, so the coin cave service and the sheet
    // database must already be resolvable.
    const int selected = scope.Get<ICoinCaveService>().SelectedDifficulty();
    const auto* row =
        FindRow(scope.Get<SheetDatabase>().coinCaveDifficulties, &CoinCaveDifficulty::difficulty, selected);
    // Leaves before anything is registered, so the caller can still put a chapter in its place.
    if (!row) return false;
    GameLogger::Log("GAMEPLAY", "[GameplayScope] Coin Cave mode. Difficulty: {0}, CoinReward: {1}, HP: {2}x, DMG: {3}x",
                    row->difficulty, row->coinReward, row->enemyHpMultiplier, row->enemyDamageMultiplier);
    scope.Add<CoinCaveGameMode>(*row).As<BaseWaveGameMode>();
    return true;
}

// Picks the mode that the rest of the battle sees only as BaseWaveGameMode. A new mode needs its
// own branch here, or it ends up as a chapter.
void RegisterGameMode(Scope& scope, bool standalone) {
    // A battle started on its own has nobody to ask for another mode.
    const GameModeType mode = standalone ? GameModeType::Chapter : scope.Get<GameModeSelector>().ConsumeGameMode();
    if (mode == GameModeType::HeroPreview) {
        const std::string heroId = scope.Get<HeroPreviewSelector>().ConsumeHero();
        GameLogger::Log("GAMEPLAY", "[GameplayScope] Hero Preview mode. Hero: {0}", heroId);
        scope.Add<HeroPreviewGameMode>(heroId).As<BaseWaveGameMode>();
    } else if (mode == GameModeType::RushArena) {
        GameLogger::Log("GAMEPLAY", "[GameplayScope] Rush Arena mode.");
        scope.Add<RushArenaGameMode>().As<BaseWaveGameMode>();
    } else if (mode != GameModeType::CoinCave || !RegisterCoinCave(scope)) {
        // Reached by the chapter mode, by a mode without a branch above, and by a coin cave whose
        // difficulty has no row: if 7 is selected and the table stops at 5, RegisterCoinCave
        // returns false and a chapter is played.
        scope.Add<ChapterGameMode>().As<BaseWaveGameMode>();
    }
}

} // namespace

void GameplayScope::ConfigureRun(Scope& scope) {
    const bool standalone = !HasMenuScope(scope);
    InstallBattleGround(scope);
    InstallEffectFiles(scope);
    scope.Add<ChapterMultiplierService>();
    scope.Add<WaveGroupMultiplierService>();
    scope.Add<DynamicDifficultyService>();
    RegisterGameMode(scope, standalone);

    BattleInstaller battle(scope);
    InstallSetup(battle);
    if (standalone) InstallStandaloneServices(scope);
}

void GameplayScope::ConfigureFolders(Scope& scope) {
    BattleInstaller battle(scope);
    // The installers share one BattleInstaller over the same scope that ConfigureRun has filled,
    // so they can build on the ground and the mode.
    for (const auto install : {InstallHero, InstallDamage, InstallProjectiles, InstallLevelUps, InstallWeapons,
                               InstallEnemies, InstallPresentation})
        install(battle);
}

void GameplayScope::Configure(Scope& scope) {
    ConfigureRun(scope);
    ConfigureFolders(scope);
}

} // namespace vg
