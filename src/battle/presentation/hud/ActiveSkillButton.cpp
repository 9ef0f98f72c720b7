/*
 * Mirrors the skill of the first matching player entity onto the button in every update:
 * visibility first, then icon, then cooldown. A click and the space bar end in the same method,
 * which does nothing while the game is paused.
 */
#include "battle/presentation/hud/ActiveSkillButton.h"

#include "battle/context/IHeroAbilityActivator.h"
#include "battle/context/IPauseController.h"
#include "config/visuals/HeroVisualConfig.h"
#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/tutorial/UnlockProviders.h"

#include <utility>

namespace vg {
namespace {

/// Companions that never leave need no calling.
bool IsPermanentSummoner(const HeroAbilityComponent& ability) {
    return (ability.elvenArchersEnabled && ability.elvenArchersPermanent) ||
           (ability.shadowEnabled && ability.shadowPermanent);
}

} // namespace

ActiveSkillButton::ActiveSkillButton(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _button(Find<Button>("skillButton")),
      _cooldownOverlay(Find<Image>("cooldownOverlay")),
      _cooldownText(Find<Label>("cooldownText")) {
    Listen(_button.OnClick, this, &ActiveSkillButton::Activate);
}

void ActiveSkillButton::OnUpdate() {
    Node& root = _button.GetNode();
    // The button's node is switched off, not this behaviour's own, so updates go on and can bring
    // the button back.
    if (_heroes.IsEmpty() || !_deps.heroUnlock.IsUnlocked()) return root.SetActive(false);
    const auto& [hero, skill, ability] = *_heroes.begin();
    root.SetActive(skill.available && !IsPermanentSummoner(ability));
    if (!root.IsActiveSelf()) return;

    ShowHero(ability.heroId);
    ShowCooldown(skill);
    if (_deps.input.KeyWentDown(Key::Space) && _button.IsInteractable()) Activate();
}

void ActiveSkillButton::ShowHero(const std::string& heroId) {
    if (heroId == _lastHeroId) return;
    _lastHeroId = heroId;
    Find<Image>("skillIcon").SetSprite(_deps.heroVisualConfig.GetSkillIcon(heroId));
}

void ActiveSkillButton::ShowCooldown(const ActiveSkillComponent& skill) {
    const bool isReady = skill.timer <= 0;
    // With 3 of 12 seconds left the overlay is a quarter full. A cooldown of zero skips the
    // division and empties it.
    _cooldownOverlay.SetFillAmount(skill.cooldown > 0 ? skill.timer / skill.cooldown : 0);
    _glow.SetActive(isReady);
    _cooldownText.GetNode().SetActive(!isReady);
    // Rounding up shows 2.1 seconds as 3, and the counter never reads 0 while the skill is still
    // cooling down.
    const int seconds = isReady ? -1 : CeilToInt(skill.timer);
    // The exchange stands first so that -1 is stored on becoming ready too; the next cooldown then
    // writes its text even if it starts at the same number.
    if (std::exchange(_lastShownSeconds, seconds) != seconds && !isReady)
        _cooldownText.SetText(std::to_string(seconds));
}

void ActiveSkillButton::Activate() {
    if (!_deps.pause.IsPaused()) _deps.activator.OnActivateHeroAbility();
}

} // namespace vg
