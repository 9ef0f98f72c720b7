/*
 * Joins the HUD's pause button and switches to the battle's controls. Clicks and toggles go out
 * through listeners, and each frame the pause icons and the auto-select switch are set from the
 * current state, so they also follow changes made elsewhere.
 */
#include "battle/presentation/hud/HudButtons.h"

#include "battle/context/IBattleControls.h"
#include "battle/context/IPauseController.h"
#include "engine/ui/Button.h"
#include "ui/widgets/SpriteControls.h"

namespace vg {

PauseButton::PauseButton(Node& node, Deps deps) : Behaviour(node), _pause(deps.pause) {
    Listen(node.Get<Button>().OnClick, &deps.controls, &IBattleControls::OnTogglePause);
}

void PauseButton::OnLateUpdate() {
    _pauseIcon.SetActive(!_pause.IsPaused());
    _playIcon.SetActive(_pause.IsPaused());
}

AutoPlayToggles::AutoPlayToggles(Node& node, Deps deps)
    : Behaviour(node),
      _controls(deps.controls),
      _autoSelectToggle(Find("autoSelectToggle").Add<SpriteToggle>()),
      _speedUpToggle(Find("speedUpToggle").Add<SpriteToggle>()) {
    Listen(_autoSelectToggle.OnToggled, &_controls, &IBattleControls::OnAutoSelectToggled);
    Listen(_speedUpToggle.OnToggled, &_controls, &IBattleControls::OnSpeedUpToggled);
    InitializeAutoPlaySettings();
}

void AutoPlayToggles::InitializeAutoPlaySettings() {
    // Set without notice, so that the starting state doesn't reach the controls as a player's
    // toggle.
    _autoSelectToggle.SetIsOnWithoutNotify(false);
    _speedUpToggle.SetIsOnWithoutNotify(false);
    Find("toggles").SetActive(_controls.IsAutoPlayActive());
}

// A notifying setter would send the controls' own state back to them.
void AutoPlayToggles::OnLateUpdate() { _autoSelectToggle.SetIsOnWithoutNotify(_controls.IsAutoSelectOn()); }

} // namespace vg
