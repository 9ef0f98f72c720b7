#include "tools/driver/BattleCommands.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "battle/context/IBattleControls.h"
#include "battle/context/IBattleHud.h"
#include "config/SheetDatabase.h"
#include "config/tables/FindRow.h"
#include "config/tables/WaveConfig.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/EventBus.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/Scene.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ScriptLine.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

constexpr float TransitionTimeout = 10;

void WaitForTransition(Driver& driver) {
    driver.Retry(TransitionTimeout, [&driver] {
        if (driver.Root().Get<SceneTransitionController>().IsTransitioning())
            throw Error("the change of scene never ended");
    });
}

Scope* FindBattle(Scope& root) {
    const Scene* scene = root.Get<SceneLoader>().Find(SceneIndex::Gameplay);
    return scene ? &scene->GetScope() : nullptr;
}

} // namespace

void StartBattle(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    WaitForTransition(driver);
    Scope& root = driver.Root();
    const int chapter = line.Count(0);
    if (!FindRow(root.Get<SheetDatabase>().waveV3Configs, &WaveConfig::chapter, chapter))
        throw Error("there is no such chapter");
    if (FindBattle(root)) throw Error("a battle is running already");

    // Having any experience at all is what marks the tutorial's run as played.
    if (auto& inventory = root.Get<InventoryDataRepo>(); inventory.GetData().exp == 0) inventory.AddExp(1);
    root.Get<PlayerDataRepo>().SetSelectedChapter(chapter);
    if (line.ArgumentCount() > 1) root.Get<GameModeSelector>().SetStartingWaveGroup(line.Count(1));

    EventBus::Publish(SceneTransitionCommand{SceneIndex::Gameplay});
    WaitForTransition(driver);
}

void SwitchAutoPlay(Driver& driver, const ScriptLine& line) {
    const bool isOn = line.Switch(0, "on", "off");
    driver.SetAutoPlay(isOn);
    if (Scope* battle = FindBattle(driver.Root())) battle->Get<IBattleControls>().OnAutoSelectToggled(isOn);
}

void PlayBattleByItself(Scope& root) {
    Scope* battle = FindBattle(root);
    if (!battle) return;
    battle->Get<IBattleHud>().CloseIntroduction();
    if (auto& controls = battle->Get<IBattleControls>(); !controls.IsAutoSelectOn()) controls.OnAutoSelectToggled(true);

    using namespace PopupKeys;
    for (const char* key : {+RevivalPopup, +RevivalAdFreePopup, +RevivalPackPopup, +BossResumePopup}) {
        Popup* popup = root.Get<PopupLoader>().FindCached(key);
        if (popup && popup->IsShowing()) popup->OnClosePressed();
    }
}

} // namespace vg
