#include "battle/presentation/hud/BattleHud.h"

#include "battle/context/BaseWaveGameMode.h"
#include "battle/presentation/hud/ActiveSkillButton.h"
#include "battle/presentation/hud/BarSwapController.h"
#include "battle/presentation/hud/GameplayCanvasManager.h"
#include "battle/presentation/hud/HUDContainer.h"
#include "battle/presentation/hud/HUDController.h"
#include "battle/presentation/hud/HudButtons.h"
#include "battle/presentation/hud/IntroductionCanvasController.h"
#include "battle/presentation/hud/ItemsDebugView.h"
#include "battle/presentation/hud/ItemsDropdownView.h"
#include "battle/presentation/hud/JoystickController.h"
#include "battle/presentation/hud/StatsDebugView.h"
#include "battle/presentation/hud/WaveIndicatorController.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PanelGroup.h"

namespace vg {
namespace {

/// The groups that the prefab marks stand against the screen, and their pieces marked with a scale of their own take
/// it.
void PlaceGroups(Node& root) {
    root.ForEachInTree([](Node& node) {
        const PrefabElement* source = node.Source();
        if (!source) return;
        if (source->Has("data-hud-anchor")) node.Add<HUDContainer>(HUDContainer::Settings::Read(source));
        if (source->Has("data-hud-scale")) node.Add<HUDElement>(true, source->Float("data-hud-scale"));
    });
}

} // namespace

BattleHud::BattleHud(Deps deps)
    : _deps(deps),
      _root(deps.scene.Root().Instantiate("battle/hud")),
      _joystick(_root.Find("joystick").Add<JoystickController>()),
      _introduction(_root.Find("introduction").Add<IntroductionCanvasController>()),
      _xpBar(_root.Find("xpBar").Add<XPBarView>()) {
    // While the game waits for the first drag, a pause button would only read as a button to start.
    _introduction.HideWhileShown(_root.Find("pauseButton"));
    PlaceGroups(_root);
}

void BattleHud::OnGameplayActivated() {
    _root.Add<HUDController>();
    _root.Find("coinPanel").Add<CoinPanelView>();
    _root.Add<BarSwapController>().Initialize();
    _root.Add<ActiveSkillButton>();
    _root.Add<AutoPlayToggles>();
    _root.Find("pauseButton").Add<PauseButton>();
    if (_deps.mode.Settings().showWaveHUD) _root.Add<WaveIndicatorController>();
    if (!_deps.developerBuild.empty()) AddDeveloperOverlay();
    // Last, so that it finds every piece of the popup canvas, the developer's panel too.
    _root.Find("popupCanvas/pauseReporter").Add<HUDVisibilityReporter>();
    _root.Add<GameplayCanvasManager>();
}

void BattleHud::AddDeveloperOverlay() {
    Node& overlay = _root.Instantiate("battle/debug_overlay");
    overlay.Find("itemsDebugView").Add<ItemsDebugView>();
    overlay.Find("itemsDropdownView").Add<ItemsDropdownView>();
    // The panel of statistics lies on the popup canvas, which stays on while the panel shows.
    Node& stats = overlay.Find("statsDebugView");
    stats.Add<StatsDebugView>();
    stats.SetParent(_root.Find("popupCanvas"));
}

void BattleHud::SetJoystickActive(bool active) { _joystick.GetNode().SetActive(active); }

Future<> BattleHud::ShowIntroduction() {
    SetJoystickActive(true);
    _joystick.ShowTutorialJoystick();
    return _introduction.ShowIntroduction();
}

void BattleHud::CloseIntroduction() { _introduction.CloseIntroduction(); }

void BattleHud::BlockHUD() { _root.GetOrAdd<PanelGroup>().SetInteractable(false); }
void BattleHud::ReleaseHUD() { _root.GetOrAdd<PanelGroup>().SetInteractable(true); }

} // namespace vg
