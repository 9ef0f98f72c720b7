/*
 * Builds the hero under a given node, then passes the run's requests on to the parts it put there.
 * SpawnCharacter has to run first, since it fills the three pointers that the other methods use
 * without a check. A fall or a return starts its effect and then hands back the rig's task, so a
 * caller waits on the rig and not on the effect.
 */
#include "battle/hero/HeroPresenter.h"

#include "battle/context/RunLoadout.h"
#include "battle/hero/PlayerView.h"
#include "battle/hero/camera/CameraFollow.h"
#include "combat/hero/BodyGunMovement.h"
#include "combat/hero/FarmerMovement.h"
#include "combat/hero/HeroEffects.h"
#include "combat/hero/HeroSelectionController.h"
#include "engine/world/Camera.h"

namespace vg {

void HeroPresenter::SpawnCharacter(Node& parent) {
    Node& hero = parent.Instantiate("battle/hero");
    _view = &hero.Add<PlayerView>();
    // The rig that this returns is what FarmerMovement is given below, so the hero has to be
    // applied before movement is added.
    _rig = &hero.Add<HeroSelectionController>().ApplyHero(_deps.loadout.heroId);
    _view->ApplyConfiguration(_view->GetWorld(), _deps.player, _deps.gameplay);
    _effects = &hero.Add<HeroEffects>();
    hero.Add<FarmerMovement>(*_rig);
    _deps.camera.GetNode().Add<CameraFollow>();
}

Task<> HeroPresenter::PlayDeathAsync(int coinBurstIndex) {
    _effects->PlayCoinBurst(coinBurstIndex);
    return _rig->PlayDeathAsync();
}

Task<> HeroPresenter::PlayUndeathAsync(RevivalSource source) {
    _effects->PlayRevival(source);
    return _rig->PlayUndeathAsync();
}

void HeroPresenter::ShowTutorialTooltip() { _view->ShowTutorialTooltip(); }
void HeroPresenter::HideTutorialTooltip() { _view->HideTutorialTooltip(); }

} // namespace vg
