/*
 * Shows a companion's state on its node: Place copies the position, and Follow turns the body by
 * the walking direction and the bow by the aim, so the archer can walk one way and shoot another.
 */
#include "combat/skills/ElvenArcherView.h"

#include "combat/components/HeroSkills.h"
#include "combat/components/OffScreen.h"
#include "combat/hero/BodyGunMovement.h"
#include "engine/animation/Animator.h"

namespace vg {
namespace {

constexpr float LeastAimSqr = 0.0001f;

} // namespace

void ElvenArcherView::Equip() {
    AddAll<CompanionComponent, CompanionAttackComponent>();
    Set(OffScreenTrackableComponent{&GetNode(), TrackableType::ElvenArcher});
}

void ElvenArcherView::Place() { GetNode().SetWorldPosition(Get<CompanionComponent>().position); }

void ElvenArcherView::Follow() {
    const auto& companion = Get<CompanionComponent>();
    FaceSide(_flip, companion.facing.x);
    if (SqrLength(companion.aimDirection) >= LeastAimSqr) _bow.Aim(companion.aimDirection, DeltaTime());

    // The exchange runs first, so _isMoving stays current even while the archer appears, and
    // OnAppeared can then start the right gait.
    if (std::exchange(_isMoving, companion.followCatchingUp) != companion.followCatchingUp && !IsAppearing())
        PlayGait();
}

void ElvenArcherView::PlayGait() { _animator.Play(_isMoving ? HeroClips::Walk : HeroClips::Idle); }

} // namespace vg
