#include "battle/context/BattleInstaller.h"
#include "battle/enemies/AttackSystem.h"
#include "battle/enemies/EnemyLookConfig.h"
#include "battle/enemies/EnemyView.h"
#include "battle/enemies/bosses/InstallBosses.h"
#include "battle/enemies/rigs/AnimationHandler.h"
#include "config/DesignerAsset.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

void InstallEnemies(BattleInstaller& battle) {
    AddDesignerAsset<EnemyLookConfig>(battle.services, "EnemyLookConfig");
    AddDesignerAsset<EnemySizeRegistry>(battle.services, "EnemySizeRegistry");
    battle.services.Add<AnimationHandler>();
    battle.AddSystem<AttackSystem>(SystemSlot::Attack);
    battle.views.Add<EnemyView>("enemy_*").OrPrefab("views/enemy");
    InstallBosses(battle);
}

} // namespace vg
