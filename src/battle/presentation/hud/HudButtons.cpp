#include "battle/presentation/hud/HudButtons.h"

#include "base/signals/Router.h"
#include "battle/context/IBattleControls.h"
#include "battle/context/IPauseController.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "ui/widgets/SpriteControls.h"

#include <fmt/format.h>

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
      _config(deps.config),
      _router(deps.router),
      _autoSelectToggle(Find("autoSelectToggle").Add<SpriteToggle>()) {
    Listen(_autoSelectToggle.OnToggled, this, &AutoPlayToggles::OnAutoSelectToggled);
    Listen(Find("speedUpToggle").Add<SpriteToggle>().OnToggled, this, &AutoPlayToggles::OnSpeedUpToggled);
    Find("toggles").SetActive(_controls.IsAutoPlayActive());
}

void AutoPlayToggles::OnAutoSelectToggled(bool isOn) {
    _controls.OnAutoSelectToggled(isOn);
    // Before the heroes open there is no skill to speak of.
    const Node* skill = GetNode().TryFind("skillButton");
    const bool hasSkill = skill && skill->IsActiveSelf();
    _router.Publish(ShowGlobalInfoCommand{Loc::Get(!isOn      ? "Gameplay/AutoPlayOff"
                                                   : hasSkill ? "Gameplay/AutoPlayOn"
                                                              : "Gameplay/AutoPlayOnNoSkill")});
}

void AutoPlayToggles::OnSpeedUpToggled(bool isOn) {
    _controls.OnSpeedUpToggled(isOn);
    _router.Publish(
        ShowGlobalInfoCommand{isOn ? Loc::Format("Gameplay/SpeedUpOn", fmt::format("{:g}", _config.speedUpMultiplier))
                                   : Loc::Get("Gameplay/SpeedUpOff")});
}

void AutoPlayToggles::OnLateUpdate() { _autoSelectToggle.SetIsOnWithoutNotify(_controls.IsAutoSelectOn()); }

} // namespace vg
