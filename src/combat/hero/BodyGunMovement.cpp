/*
 * Drives a puppet from one pose per frame. `SetWeapon` settles whether the weapon is swung, paired
 * or single, and `Show` then turns the body and moves the arms to suit. The walk clip, the paired
 * guns' pictures and the held weapon are touched only when they differ from what was last set, so
 * state changed by other means has to be refreshed or forgotten explicitly. The fall and the
 * getting up take over the animator, and `Show` does nothing until the puppet is up again.
 */
#include "combat/hero/BodyGunMovement.h"

#include "base/math/Math.h"
#include "combat/components/Gear.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {
namespace {

/// The node that holds the single guns, and the folder of their pictures.
constexpr std::string_view Grip = "grip";
// The slash belongs to the prefix, so that cutting it off leaves the bare id: "weapons/bat"
// becomes "bat".
constexpr std::string_view GunPictures = "weapons/";
/// Where shots leave a gun with no muzzle of its own, such as the bat.
constexpr std::string_view DefaultSpawnPoint = "PistolBulletSpawnPoint";
/// An aim this close to straight up or down doesn't turn the body.
constexpr float AimFlipDeadzone = 0.1f;
constexpr float FallSeconds = 1;
/// Of a two-weapon hero's guns, the one seen from the back is drawn over the one seen from the front.
constexpr int GunFrontOrder = 4;
constexpr int GunBackOrder = 5;

} // namespace

// Members are set up in the order of their declaration. The two gun sprites are read from
// `_gunRenderers`, which must therefore stay declared before them.
BodyGunMovement::BodyGunMovement(Node& node, float rotationSpeed)
    : Behaviour(node),
      _animator(&node.Get<Animator>()),
      _gun(Find("armFlip"), Find("gun"), rotationSpeed),
      _dualGuns{GunAim{Find("armFlip0"), Find("gun0"), rotationSpeed},
                GunAim{Find("armFlip1"), Find("gun1"), rotationSpeed}},
      _gunRenderers{&Find<SpriteRenderer>("weaponSmgRightVisual"), &Find<SpriteRenderer>("weaponSmgLeftVisual")},
      _gunFrontSprite(_gunRenderers[0]->GetSprite()),
      _gunBackSprite(_gunRenderers[1]->GetSprite()),
      _bulletSpawnPoint(&Find(DefaultSpawnPoint)),
      _heldGuns(FindHeldGuns()) {}

// Each `look` is a view into its sprite's name, not a copy, so it is good only while that name
// lives unchanged.
std::vector<BodyGunMovement::HeldGun> BodyGunMovement::FindHeldGuns() const {
    std::vector<HeldGun> guns;
    for (Node* held : Find(Grip).Children()) {
        const auto* picture = held->TryGet<SpriteRenderer>();
        const Sprite* sprite = picture ? picture->GetSprite() : nullptr;
        if (!sprite || !sprite->name.starts_with(GunPictures)) continue;
        const std::span<Node* const> inside = held->Children();
        guns.push_back({std::string_view(sprite->name).substr(GunPictures.size()), held,
                        inside.empty() ? &Find(DefaultSpawnPoint) : inside.front()});
    }
    return guns;
}

void BodyGunMovement::SetWeapon(const WeaponComponent& weapon) {
    const std::string_view weaponVisualId = weapon.weaponVisualId;
    // Set ahead of the early return, so the type is taken over even when the id and the grip are
    // the same as before.
    _isMeleeWeapon = weapon.weaponType == WeaponType::BaseballBat;
    if (weaponVisualId == _weaponVisualId && weapon.dualWield == _isDualWield) return;
    _weaponVisualId = weaponVisualId;
    _isDualWield = weapon.dualWield;

    // Starting from the default keeps the muzzle of the previous gun from lingering when no
    // picture matches the new id.
    _bulletSpawnPoint = &Find(DefaultSpawnPoint);
    for (const HeldGun& gun : _heldGuns) {
        const bool isHeld = gun.look == weaponVisualId;
        gun.visual->SetActive(isHeld);
        if (isHeld) _bulletSpawnPoint = gun.spawnPoint;
    }
    // The grip may have changed between one gun and two, which swaps the arms to show; the
    // visibility last asked for still holds.
    SetArmsVisible(_areArmsVisible);
}

void BodyGunMovement::SetArmsVisible(bool isVisible) {
    _areArmsVisible = isVisible;
    _gun.Arm().SetActive(isVisible && !_isDualWield);
    for (const GunAim& gun : _dualGuns) gun.Arm().SetActive(isVisible && _isDualWield);
}

void BodyGunMovement::Show(const RigPose& pose) {
    // Keeps the frame's pose from replacing the fall with a walk or an idle, or turning the body
    // meanwhile.
    if (_isDown) return;
    const Vec2 movement = Normalized(pose.movement);
    // Only a step to a side shows the walk: straight up or down, the hero keeps the idle.
    SetWalking(movement.x != 0);
    // The dead zone holds for the aim only. An aim of (0.05, 1) has a normalized x of about 0.05
    // and leaves the body as it faces, while (0.2, 1) gives about 0.196 and turns it. A walk turns
    // it at any x but 0.
    if (!pose.faceAimDirection)
        SetBodyFacing(movement.x);
    else if (const float aimX = Normalized(pose.aim).x; std::abs(aimX) >= AimFlipDeadzone)
        SetBodyFacing(aimX);

    if (_isMeleeWeapon) {
        ShowSwing(pose.swing);
    } else if (_isDualWield) {
        for (std::size_t hand = 0; hand < _dualGuns.size(); ++hand) {
            ShowDualGunSide(hand, pose.gunDirections[hand].x);
            // A hand without a direction keeps its angle, whatever `holdsAimWithoutTarget` says;
            // that flag governs the single gun.
            if (pose.gunDirections[hand] != Vec2{}) _dualGuns[hand].Aim(pose.gunDirections[hand], DeltaTime());
        }
    } else if (!pose.holdsAimWithoutTarget || Normalized(pose.aim) != Vec2{}) {
        _gun.Aim(pose.aim, DeltaTime());
    }
}

// The first hand shows its gun's front while it aims to the right, the second while it aims to the left.
void BodyGunMovement::ShowDualGunSide(std::size_t hand, float aimX) {
    if (aimX == 0) return;
    const bool showsFront = (aimX > 0) == (hand == 0);
    const Sprite* sprite = showsFront ? _gunFrontSprite : _gunBackSprite;
    if (std::exchange(_shownGunSprites[hand], sprite) == sprite) return;
    SpriteRenderer& renderer = *_gunRenderers[hand];
    renderer.SetSprite(sprite);
    renderer.GetNode().GetOrAdd<SortingGroup>().SetOrder(showsFront ? GunFrontOrder : GunBackOrder);
}

void BodyGunMovement::OverrideDualGunSprites(const Sprite* front, const Sprite* back) {
    if (front) _gunFrontSprite = front;
    if (back) _gunBackSprite = back;
    // Forgetting what was shown makes `ShowDualGunSide` set the new pictures the next time each
    // hand aims to a side, and not before.
    _shownGunSprites = {};
}

void BodyGunMovement::SetWalking(bool isWalking) {
    if (std::exchange(_isWalking, isWalking) == isWalking) return;
    if (isWalking)
        StartWalking();
    else
        StopWalking();
}

// This and `StopWalking` leave `_isWalking` alone. After a direct call, `Show` doesn't correct the
// clip until the movement changes between walk and idle.
void BodyGunMovement::StartWalking() { _animator->Play(HeroClips::Walk); }

void BodyGunMovement::StopWalking() { _animator->Play(HeroClips::Idle); }

void BodyGunMovement::RefreshWalkAnimation() {
    if (_isWalking)
        StartWalking();
    else
        StopWalking();
}

void BodyGunMovement::PlaySpawnAnim() {
    _animator->SetUnscaled(true);
    _animator->Play(HeroClips::Spawn);
}

void BodyGunMovement::RestoreScaledAnimationTime() { _animator->SetUnscaled(false); }

void BodyGunMovement::SetAnimationPaused(bool paused) { _animator->SetSpeed(paused ? 0 : 1); }

// Between swings the weapon stays on the side of the last one.
void BodyGunMovement::ShowSwing(const std::optional<RigPose::Swing>& swing) {
    if (swing) {
        FaceSide(_gun.Arm(), swing->isLeft ? -1.f : 1.f);
        // A swing is recognised by its progress: going from 0.9 to 0.1 starts a new one, while 0.1
        // to 0.2 continues. The first frame with a swing after one without also starts it.
        if (!_swingProgress || swing->progress < *_swingProgress) StartSwing(swing->duration);
        _swingProgress = swing->progress;
    } else {
        _swingProgress.reset();
    }
    // Levels the weapon once no tween moves it, which also clears the angle left by a swing that
    // `OnDisable` cut short.
    if (!_swing.IsAlive()) _gun.Weapon().SetRotation(0);
}

// Wound up, struck through, and brought back.
void BodyGunMovement::StartSwing(float duration) {
    Node& weapon = _gun.Weapon();
    // Stopped first, or the old swing and the new one would both be turning the same node.
    _swing.Stop();
    weapon.SetRotation(30);
    // The three shares add up to the whole duration: a swing of 0.4 seconds spends 0.3 on the
    // strike, 0.06 on the follow-up and 0.04 on coming to rest.
    _swing = Tweens::Rotate(weapon, -120, duration * 0.75f)
                 .Eased(Ease::InQuad)
                 .Then(Tweens::Rotate(weapon, -20, duration * 0.15f).Eased(Ease::OutQuad))
                 .Then(Tweens::Rotate(weapon, 0, duration * 0.1f).Eased(Ease::InOutQuad));
}

void BodyGunMovement::OnDisable() {
    _swing.Stop();
    _swingProgress.reset();
}

Task<> BodyGunMovement::PlayDeathAsync() {
    // Stays set when the fall is over; `PlayUndeathAsync` is what clears it.
    _isDown = true;
    SetArmsVisible(false);
    _animator->SetUnscaled(true);
    _animator->Play(HeroClips::Death);
    co_await DelayUnscaled(FallSeconds);
    _animator->SetUnscaled(false);
}

Task<> BodyGunMovement::PlayUndeathAsync() {
    _isDown = true;
    _animator->SetUnscaled(true);
    _animator->Play(HeroClips::Death, 1);
    // The getting up is the fall clip run backwards.
    _animator->SetSpeed(-1);
    co_await DelayUnscaled(FallSeconds);
    // The speed must be forward again before the walk or idle starts below, or that clip would run
    // backwards too.
    _animator->SetSpeed(1);
    _animator->SetUnscaled(false);
    _isDown = false;
    SetArmsVisible(true);
    // `_isWalking` still holds its value from before the fall, so `Show` might see no change and
    // leave the death clip on.
    RefreshWalkAnimation();
}

} // namespace vg
