/*
 * Adds each boss's tuning to the battle's services, then registers the views for its body and for
 * the pieces it needs, each under an id. InstallEnemies calls this last, after the ordinary enemy
 * views.
 */
#include "battle/enemies/bosses/InstallBosses.h"

#include "battle/context/BattleInstaller.h"
#include "battle/enemies/bosses/bouncer/BouncerBossView.h"
#include "battle/enemies/bosses/bouncer/BouncerWormView.h"
#include "battle/enemies/bosses/charger/ChargerBossView.h"
#include "battle/enemies/bosses/jumper/JumperBossView.h"
#include "battle/enemies/bosses/robot/RobotBossView.h"
#include "battle/enemies/bosses/robot/RobotHeadView.h"
#include "battle/enemies/bosses/shooter/ShooterBossView.h"
#include "battle/enemies/bosses/slug/SlugAcidBallView.h"
#include "battle/enemies/bosses/slug/SlugBossView.h"
#include "config/loading/DesignerAsset.h"

namespace vg {

void InstallBosses(BattleInstaller& battle) {
    AddDesignerAsset<ShooterBossConfig>(battle.services, "bosses/Shooter");
    battle.views.Add<ShooterBossView>("boss_shooter");

    AddDesignerAsset<SlugBossConfig>(battle.services, "bosses/Slug");
    battle.views.Add<SlugBossView>("boss_slug");
    // Enough for a rage's spit, and the start of the next.
    battle.views.Add<SlugAcidBallView>(std::string(SlugAcidBallView::ViewId)).Prewarm(10);

    AddDesignerAsset<RobotBossConfig>(battle.services, "bosses/Robot");
    battle.views.Add<RobotBossView>("boss_robot");
    battle.views.Add<RobotHeadView>("robot_boss_head");

    AddDesignerAsset<JumperBossConfig>(battle.services, "bosses/Jumper");
    battle.views.Add<JumperBossView>("boss_jumper");

    AddDesignerAsset<ChargerBossConfig>(battle.services, "bosses/Charger");
    battle.views.Add<ChargerBossView>("boss_charger");

    // BouncerBossView binds a reference to this config while it is being constructed, so the
    // config must be among the services before the first blob is made.
    AddDesignerAsset<BouncerBossConfig>(battle.services, "bosses/Bouncer");
    AddDesignerAsset<BouncerWormConfig>(battle.services, "bosses/BouncerWorm");
    // A split throws off a generation while the one before still dies, and each of the last leaves a worm.
    battle.views.Add<BouncerBossView>("boss_bouncer").Prewarm(16);
    // BouncerDeathState asks for its worm by this same id, so the two strings must stay alike. By
    // the default config, two children over four splits make 16 last blobs, and so up to 16 worms.
    battle.views.Add<BouncerWormView>("enemy_bouncer_minion").Prewarm(16);
}

} // namespace vg
