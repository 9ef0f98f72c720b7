/*
 * Starts battles, puts things into a running one and plays it for an absent player, by calling the
 * services of the root scope and of the battle scene's own scope. FindBattle tells whether a
 * battle runs, and the other functions ask it anew each time. StartBattle writes its choices into
 * shared services before it publishes the change of scene. GiveInBattle tries an id as an item,
 * then as a bargain, then as a fixed word and last as a drop on the ground.
 */
#include "tools/driver/BattleCommands.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/math/Random.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IBattleControls.h"
#include "battle/context/IBattleHud.h"
#include "battle/levelups/bargain/BargainPopup.h"
#include "battle/levelups/choice/ItemSelectionPopup.h"
#include "battle/presentation/popups/BossResumePopup.h"
#include "battle/presentation/popups/RevivalPopups.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "config/tables/BargainRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/WaveConfig.h"
#include "config/tuning/GameplayConfig.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/EventBus.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ScriptLine.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

constexpr float TransitionTimeout = 10;
// Index 7 is the last of the eight options, 12500. The wheel laid on the ground and the one
// triggered by an event both carry this selection.
constexpr CoinWheelSelection WheelOfFortune{.options = {500, 2500, 750, 1250, 750, 1250, 500, 12500},
                                            .selectedIndex = 7};

void WaitForTransition(Driver& driver) {
    // The check throws for as long as the scene is changing, which is how it asks Retry for
    // another try.
    driver.Retry(TransitionTimeout, [&driver] {
        if (driver.Root().Get<SceneTransitionController>().IsTransitioning())
            throw Error("the change of scene never ended");
    });
}

/// Lays a pickup or a crate on the ground, a little out of the hero's reach.
bool Drop(Scope& battle, std::string_view id) {
    constexpr float Distance = 5;
    auto& world = battle.Get<World>();
    const MovementComponent* hero = Filter<MovementComponent>(world, With<PlayerTagComponent>).Single();
    // Without a hero there is no place to measure the spot from, so nothing is dropped.
    if (!hero) return false;

    // A direction is drawn for each drop, so a count above one scatters the things around the
    // hero.
    const Vec2 spot = hero->worldPosition + battle.Get<CosmeticRandom>().Direction() * Distance;
    if (id == "drop_meat")
        world.Publish(SpawnMeatRequest{battle.Get<GameplayConfig>().meatHealPercentage, spot});
    else if (id == "drop_magnet")
        world.Publish(SpawnMagnetRequest{FullMagnetRadiusBoost, spot});
    else if (id == "drop_bomb")
        world.Publish(SpawnBombRequest{spot});
    else if (id == "drop_coin")
        world.Publish(SpawnCoinRequest{spot, battle.Get<GameplayConfig>().boxDropletCoinAmount});
    else if (id == "drop_chest")
        world.Publish(SpawnChestRequest{spot, ChestTier::Rare});
    else if (id == "drop_crate")
        world.Publish(SpawnBoxDropletRequest{"basic", spot});
    else if (id == "drop_train_chest")
        world.Publish(SpawnLuckyTrainChestRequest{spot});
    else if (id == "drop_wheel")
        world.Publish(SpawnCoinWheelRequest{spot, WheelOfFortune.SelectedAmount(), WheelOfFortune});
    else
        return false;
    return true;
}

bool GiveOne(Scope& battle, const std::string& id) {
    const auto& tables = battle.Get<SheetDatabase>();
    auto& world = battle.Get<World>();
    // The order settles what an id means: an item's id wins over a bargain's, and only an id in
    // neither table is compared with the fixed words.
    if (FindRow(tables.items, &Item::id, id)) {
        world.Publish(ItemRequest{id});
    } else if (FindRow(tables.bargainConfigs, &BargainConfig::id, id)) {
        // A bargain is entered in the log here as well as requested from the world, while an item
        // is only requested.
        battle.Get<AcquisitionLog>().AddAcquiredEntry(id, AcquiredEntryType::Bargain);
        world.Publish(BargainAcceptedRequest{id});
    } else if (id == "run_xp") {
        // `give run_xp 50` comes here fifty times and adds one point each time.
        for (auto [hero, levels] : Filter<XPLevelsComponent>(world)) ++levels.xp;
    } else if (id == "bargainer") {
        world.Publish(SpawnBargainerRequest{});
    } else if (id == "lucky_train") {
        EventBus::Publish(TriggerLuckyTrainEvent{});
    } else if (id == "coin_wheel") {
        EventBus::Publish(TriggerCoinWheelEvent{WheelOfFortune});
    } else {
        // A false from here lets the `give` command go on to the rewards outside the battle.
        return Drop(battle, id);
    }
    return true;
}

} // namespace

Scope* FindBattle(Scope& root) {
    const Scene* scene = root.Get<SceneLoader>().Find(SceneIndex::Gameplay);
    // The pointer leads into the gameplay scene, so it is good only while that scene lives.
    return scene ? &scene->GetScope() : nullptr;
}

void StartBattle(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    // An earlier step may have left a change of scene under way, and the look for a running battle
    // below would then depend on how far it had come.
    WaitForTransition(driver);
    Scope& root = driver.Root();
    const int chapter = line.Count(0);
    if (!FindRow(root.Get<SheetDatabase>().waveV3Configs, &WaveConfig::chapter, chapter))
        throw Error("there is no such chapter");
    // Both refusals come before the first change to the player's data, so an unknown chapter or a
    // second battle leaves it as it was.
    if (FindBattle(root)) throw Error("a battle is running already");

    // Having any experience at all is what marks the tutorial's run as played.
    if (auto& inventory = root.Get<InventoryDataRepo>(); inventory.GetData().exp == 0) inventory.AddExp(1);
    root.Get<PlayerDataRepo>().SetSelectedChapter(chapter);
    if (line.ArgumentCount() > 1) root.Get<GameModeSelector>().SetStartingWaveGroup(line.Count(1));

    // The chapter and the wave group are in place by now, so the gameplay scene can find them as
    // it opens.
    EventBus::Publish(SceneTransitionCommand{SceneIndex::Gameplay});
    WaitForTransition(driver);
}

void StartBattleAlone(Driver& driver, const ScriptLine& line) {
    // The menu has to be ruled out before StartBattle waits for the game to be ready.
    driver.StartWithoutMenu();
    StartBattle(driver, line);
}

void SwitchAutoPlay(Driver& driver, const ScriptLine& line) {
    const bool isOn = line.Switch(0, "on", "off");
    driver.SetAutoPlay(isOn);
    // The driver holds the switch in any case, and a battle that is already running is told at
    // once.
    if (Scope* battle = FindBattle(driver.Root())) battle->Get<IBattleControls>().OnAutoSelectToggled(isOn);
}

bool GiveInBattle(Driver& driver, const ScriptLine& line) {
    Scope* battle = FindBattle(driver.Root());
    if (!battle) return false;
    // An unknown id is refused on the first round, before anything is given.
    for (int left = line.Count(1, 1); left > 0; --left)
        if (!GiveOne(*battle, line.Word(0))) return false;
    // The requests for the whole count are out by now, and these frames let the battle act on
    // them.
    driver.RunFrames();
    return true;
}

void PlayBattleByItself(Scope& root) {
    Scope* battle = FindBattle(root);
    if (!battle) return;
    battle->Get<IBattleHud>().CloseIntroduction();
    auto& controls = battle->Get<IBattleControls>();
    // This runs frame after frame, so the toggle is pressed only while it is off.
    if (!controls.IsAutoSelectOn()) controls.OnAutoSelectToggled(true);

    auto& popups = root.Get<PopupLoader>();
    for (const PopupKey key :
         {RevivalPopup::Key, RevivalAdFreePopup::Key, RevivalPackPopup::Key, BossResumePopup::Key}) {
        Popup* popup = popups.FindCached(key);
        // A popup can be in the cache without being up, so only one that is showing gets its close
        // pressed.
        if (popup && popup->IsShowing()) popup->OnClosePressed();
    }
    // A choice that was up before auto-play came on has no countdown of its own yet.
    if (!controls.IsAutoSelectOn()) return;
    if (auto* choice = dynamic_cast<ItemSelectionPopup*>(popups.FindCached(ItemSelectionPopup::Key)))
        choice->StartAutoPlay();
    if (auto* bargain = dynamic_cast<BargainPopup*>(popups.FindCached(BargainPopup::Key))) bargain->StartAutoPlay();
}

} // namespace vg
