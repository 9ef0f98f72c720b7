#include "battle/context/BattleInstaller.h"
#include "battle/enemies/AttackSystem.h"
#include "battle/enemies/EnemyView.h"
#include "battle/enemies/bosses/InstallBosses.h"
#include "battle/enemies/looks/EnemyLookConfig.h"
#include "battle/enemies/rigs/AnimationHandler.h"
#include "config/loading/DesignerAsset.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

/// As many as the largest budget of enemy views that a chapter shares among its kinds.
constexpr int MostPoofs = 2000;

} // namespace

void InstallEnemies(BattleInstaller& battle) {
    AddDesignerAsset<EnemyLookConfig>(battle.services, "EnemyLookConfig");
    AddDesignerAsset<EnemySizeRegistry>(battle.services, "EnemySizeRegistry");
    battle.services.Add<AnimationHandler>();
    battle.AddSystem<AttackSystem>(SystemSlot::Attack);
    // The waves' kinds are made before the battle, by its pool sizes. Others, such as a boss's young, come in this
    // many when first wanted.
    battle.views.Add<EnemyView>("enemy_*").OrPrefab("views/enemy").Prewarm(20);
    // A dying enemy's puff lasts as long as the enemy, so there are never more of them than enemies about.
    battle.views.AddFx<EnemyPoof>(std::string(EnemyVisualStateView::PoofId)).Prewarm(MostPoofs).OnePerEnemy();
    InstallBosses(battle);
}

} // namespace vg
