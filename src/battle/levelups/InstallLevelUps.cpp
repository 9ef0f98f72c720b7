/*
 * Registers the level-up side of a battle with its installer: the systems that apply items, then
 * experience and choices, bargains, and the bonus encounters. Systems go in under a slot, views
 * under a name, and services under the interfaces through which others ask for them.
 */
#include "battle/context/BattleInstaller.h"
#include "battle/levelups/BonusEncounters.h"
#include "battle/levelups/bargain/BargainPoolManager.h"
#include "battle/levelups/bargain/BargainSystem.h"
#include "battle/levelups/modal/ModalAction.h"
#include "battle/levelups/pool/ItemPoolManager.h"
#include "battle/levelups/queue/ChoiceQueue.h"
#include "battle/levelups/stats/ItemSystems.h"
#include "battle/levelups/xp/LevelXpController.h"
#include "battle/levelups/xp/XPView.h"

namespace vg {

void InstallLevelUps(BattleInstaller& battle) {
    battle.AddSystem<ItemApplyStatSystem>(SystemSlot::ItemApplyStat);
    battle.AddSystem<ItemApplyEnemyDamageSystem>(SystemSlot::ItemApplyEnemyDamage);
    battle.AddSystem<VampireHealScalingSystem>(SystemSlot::VampireHealScaling);
    battle.AddSystem<ItemApplySystem>(SystemSlot::ItemApply);

    battle.AddSystem<XpSystem>(SystemSlot::Xp);
    battle.views.Add<XPView>("xp").Prewarm(900).AtLeastOnePerEnemy();
    // One controller stands behind both interfaces, so the experience shown and the run's levels
    // come from the same state.
    battle.services.Add<LevelXpController>().As<IXpView, IRunLevels>();
    battle.services.Add<ItemPoolManager>().As<IItemOffers>();
    battle.services.Add<ModalGround>();
    battle.services.Add<ChoiceQueue>().As<IStartingChoices, IGameplayListener>();

    battle.AddSystem<BargainSystem>(SystemSlot::Bargain);
    battle.views.Add<BargainerView>("bargainer").Prewarm(5);
    battle.services.Add<BargainService>();
    battle.services.Add<BargainPoolManager>();

    // Being a gameplay listener is what starts it: its popups and subscriptions are made in
    // OnGameplayActivated, and without them the chest and the coin would start no game.
    battle.services.Add<BonusEncounters>().As<IGameplayListener>();
    battle.views.Add<LuckyTrainChestView>("lucky_train_chest").Prewarm(3);
    battle.views.Add<CoinWheelView>("collectable_wheel_coin");
}

} // namespace vg
