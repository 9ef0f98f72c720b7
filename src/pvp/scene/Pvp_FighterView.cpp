/*
 * Shows one fighter entity through its node, rig, guns and health bar. Each update reads the
 * entity's components, places the node, poses the rig, and then shows health and status; nothing
 * is written back to the world. Deaths, revivals and hits are noticed by comparing the components
 * with what was last seen, and the longer animations run as spawned tasks. Muzzle flashes come
 * from the router's shot events instead. At a match's start, PrepareSpawn hides the fighter and
 * PlaySpawnAsync brings it in.
 */
#include "pvp/scene/Pvp_FighterView.h"

#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "battle/hero/HeroWidgets.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/hero/BodyGunMovement.h"
#include "combat/hero/MuzzleContainer.h"
#include "engine/ecs/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"

namespace vg {

Pvp_FighterView::Pvp_FighterView(Node& node, World& world, Entity entity, BodyGunMovement& rig)
    : Behaviour(node),
      _world(world),
      _entity(entity),
      _rig(rig),
      _muzzles{&Find("muzzle0").Add<MuzzleContainer>(), &Find("muzzle1").Add<MuzzleContainer>()},
      _guns{&rig.GetNode().Find("gun"), &rig.GetNode().Find("gun0"), &rig.GetNode().Find("gun1")} {
    // The bar is optional, so its later uses are guarded by this pointer.
    if (Node* bar = node.TryFind("healthBar")) _healthBar = &bar->GetOrAdd<PlayerHealthView>();
    Keep(Service<Router>().Subscribe<BulletFiredEvent>(this, &Pvp_FighterView::OnBulletFired));
    _rig.SetWeapon(_world.Get<WeaponComponent>(_entity));
    // Each sprite's own colour is kept, because tints are multiplied onto it; tinting the current
    // colour would pile one tint on another.
    for (SpriteRenderer* sprite : Find("heroBody").GetAllInChildren<SpriteRenderer>())
        _bodySprites.emplace_back(sprite, sprite->GetColor());
    if (_healthBar) _barRest = _healthBar->GetNode().Position();
    // A fighter that comes in hurt is not bounced for what it lost before.
    if (const auto* health = _world.Find<HealthStatComponent>(_entity)) _lastHealth = health->current;
}

// Must run before PlaySpawnAsync, which restores the scale saved here. A second call before that
// would save a scale of 0 and leave the fighter invisible.
void Pvp_FighterView::PrepareSpawn() {
    _restingScale = GetNode().Scale();
    GetNode().SetScale(0);
    _gunRendererWasEnabled.clear();
    for (Node* gun : _guns)
        for (SpriteRenderer* sprite : gun->GetAllInChildren<SpriteRenderer>()) {
            const Sprite* picture = sprite->GetSprite();
            // Only pictures under "weapons/" are hidden; other sprites below the gun nodes stay as
            // they are.
            if (!picture || !picture->name.starts_with("weapons/")) continue;
            _gunRendererWasEnabled.emplace_back(sprite, sprite->IsEnabled());
            sprite->SetEnabled(false);
        }
}

Task<> Pvp_FighterView::PlaySpawnAsync(float delay, float duration) {
    if (delay > 0) co_await DelayUnscaled(delay);
    // The hero drops in with its rig's own clip, on real time, since the match stands still meanwhile.
    GetNode().SetScale(_restingScale);
    _rig.PlaySpawnAnim();
    co_await DelayUnscaled(duration);
    _rig.RestoreScaledAnimationTime();
    _rig.RefreshWalkAnimation();
    // The hands fill once the hero stands: its guns fade in after the drop. A gun that was not drawn before stays so.
    for (auto [sprite, wasEnabled] : _gunRendererWasEnabled) {
        if (!wasEnabled) continue;
        sprite->SetEnabled(true);
        // Enabled at alpha 0 first, so the gun does not show at full strength before its fade.
        sprite->GetNode().SetAlpha(0);
        Tweens::Fade(sprite->GetNode(), 1, GunRevealFadeSeconds).Unscaled();
    }
}

// True from the moment the entity is tagged dead, even before OnUpdate has started the fall, until
// PlayDeath ends. An entity that is gone holds nothing up.
bool Pvp_FighterView::IsDeathPresentationPending() const {
    return _world.IsAlive(_entity) && _world.Has<IsDeadTagComponent>(_entity) && !_deathCompleted;
}

void Pvp_FighterView::OnUpdate() {
    if (!_world.IsAlive(_entity)) return;
    const auto& movement = _world.Get<MovementComponent>(_entity);
    GetNode().SetWorldPosition(movement.worldPosition);
    // Once the fall has begun, no more poses are sent to the rig, though the node still follows
    // the entity.
    if (!_deathStarted) {
        RigPose pose{.movement = movement.direction, .faceAimDirection = true};
        if (const auto* gun = _world.Find<GunDirectionComponent>(_entity)) pose.aim = gun->direction;
        // Each of two guns points at its own target.
        if (const auto* dual = _world.Find<DualWieldComponent>(_entity))
            pose.gunDirections = {dual->weapons[0].direction, dual->weapons[1].direction};
        _rig.Show(pose);
    }
    ShowHealth();
    ShowStatus();

    // The flag lets the fall start only once, as the tag may stay for many frames. ShowHealth has
    // already run in this frame, so the bar goes on the next update.
    if (!_deathStarted && _world.Has<IsDeadTagComponent>(_entity)) {
        _deathStarted = true;
        Spawn(PlayDeath());
    }
    // The count is compared, not a flag, so each later revival is seen as well. A jump from 0 to 2
    // between two updates plays one revival.
    if (const auto* revival = _world.Find<RevivalComponent>(_entity);
        revival && revival->revivalCount > _lastRevivalCount) {
        _lastRevivalCount = revival->revivalCount;
        const auto* state = _world.Find<Pvp_ReviveStateComponent>(_entity);
        Spawn(PlayRevival(state ? state->lastSource : RevivalSource::None));
    }
}

void Pvp_FighterView::ShowHealth() {
    if (!_healthBar) return;
    const auto& health = _world.Get<HealthStatComponent>(_entity);
    _healthBar->SetProgress(health.current);
    // Health is a fraction of the maximum and is rounded up, so a sliver still shows as 1: 0.001
    // of 200 is 0.2, shown as 1. Below zero it shows 0.
    _healthBar->SetHealth(std::max(CeilToInt(health.current * static_cast<float>(health.effectiveMax)), 0));
    _healthBar->GetNode().SetActive(!_deathStarted);
    // A hit during a bounce is not made up for later, because _lastHealth moves on either way.
    if (health.current < _lastHealth && !_bounce.IsAlive()) Bounce();
    _lastHealth = health.current;
}

// A hop and a squash of the bar, one at a time, however many hits come meanwhile.
void Pvp_FighterView::Bounce() {
    constexpr float Rise = 0.15f;
    Node& bar = _healthBar->GetNode();
    // This is the resting scale only because the caller starts no bounce while another runs; read
    // in the middle of a squash, it would make the distortion last.
    const Vec2 scale = bar.Scale();
    _bounce = Tweens::Sequence(bar)
                  .Then(Tweens::Move(bar, _barRest + Vec2{0, Rise}, 0.1f).Eased(Ease::OutQuad))
                  .Then(Tweens::Move(bar, _barRest, 0.18f).Eased(Ease::InQuad))
                  .Then(Tweens::Scale(bar, Vec2{scale.x * 1.22f, scale.y * 0.82f}, 0.07f).Eased(Ease::OutQuad))
                  .Then(Tweens::Scale(bar, scale, 0.12f).Eased(Ease::OutBack));
}

// Picks one colour for the frame and also runs down the flash timers, so it must be called just
// once per update. The order of the returns is the priority: a frozen, poisoned fighter looks
// frosty, and turns to the poison colour after thawing if nothing else is active.
Color Pvp_FighterView::StatusTint() {
    const float dt = DeltaTime();
    if (const auto* flash = _world.Find<Pvp_HitFlashComponent>(_entity); flash && flash->hitCount != _lastHitCount) {
        _lastHitCount = flash->hitCount;
        _flashLeft = HitFlashSeconds;
    }
    // Every burn put on or renewed flashes, though a renewal need not add to the ticks pending; a tick never does.
    const auto* burning = _world.Find<BurningComponent>(_entity);
    // No burn counts as 0, so when a burn ends and a new one starts at 1, the change is noticed
    // and flashes again.
    const int burns = burning ? burning->applications : 0;
    if (burning && burns != _lastBurns) _burnFlashLeft = BurnFlashSeconds;
    _lastBurns = burns;
    _flashLeft -= dt;
    _burnFlashLeft -= dt;

    const auto* freeze = _world.Find<FreezingComponent>(_entity);
    const bool isFrozen = freeze && freeze->timeRemaining > 0;
    // The rig is told only when the state changes, not on every frame.
    if (isFrozen != _isAnimationPaused) {
        _isAnimationPaused = isFrozen;
        _rig.SetAnimationPaused(isFrozen);
    }
    const auto* shock = _world.Find<ShockingComponent>(_entity);
    if (isFrozen) return ThemeColor("frost");
    if (shock && shock->duration > 0) return ThemeColor("shock");
    if (_burnFlashLeft > 0) return ThemeColor("fire");
    if (_flashLeft > 0) return {1, 0.6f, 0.6f, 1};
    if (_world.Has<PoisonComponent>(_entity)) return ThemeColor("poison");
    return {1, 1, 1, 1};
}

void Pvp_FighterView::ShowStatus() {
    // Comes first because it refreshes _burnFlashLeft, which the burn sprite below depends on.
    const Color tint = StatusTint();
    // What ails the fighter, each by its own sprite; the burn shows as it is lit or renewed.
    const auto* freeze = _world.Find<FreezingComponent>(_entity);
    const auto* shock = _world.Find<ShockingComponent>(_entity);
    const auto* slow = _world.Find<SlowEffectComponent>(_entity);
    _freezeVfx.SetActive(freeze && freeze->timeRemaining > 0);
    _shockVfx.SetActive(shock && shock->duration > 0);
    _burnVfx.SetActive(_burnFlashLeft > 0);
    _poisonVfx.SetActive(_world.Has<PoisonComponent>(_entity));
    _slowVfx.SetActive(slow && slow->remainingDuration > 0);
    // A fallen fighter passes nothing on, so its chain goes with it.
    const bool isLinked = !_world.Has<IsDeadTagComponent>(_entity) && _world.Has<Pvp_LinkedComponent>(_entity);
    if (isLinked != _linkIcon.IsActiveSelf()) _linkIcon.SetActive(isLinked);
    // An unchanged tint leaves the body sprites untouched.
    if (tint == _appliedTint) return;
    _appliedTint = tint;
    for (auto& [sprite, own] : _bodySprites) sprite->SetColor(own * tint);
}

void Pvp_FighterView::OnBulletFired(const BulletFiredEvent& shot) {
    // The event is not addressed to one view, so shots by other owners are dropped here.
    if (!IsRunning() || shot.owner != _entity || !_world.IsAlive(_entity)) return;
    const auto* active = _world.Find<ActiveElementalComponent>(_entity);
    const ElementalType element = active ? active->elementalType : ElementalType::None;
    if (_world.Get<WeaponComponent>(_entity).dualWield) {
        // Takes the current hand and leaves the other for the next shot: 0 gives 0 and stores 1,
        // then 1 gives 1 and stores 0. Muzzle and spawn point use the same hand.
        const std::size_t hand = std::exchange(_nextHand, 1 - _nextHand);
        _muzzles[hand]->TriggerMuzzleAnimation(_rig.DualSpawnPoint(hand), shot.shapeId, element);
    } else {
        _muzzles[0]->TriggerMuzzleAnimation(_rig.BulletSpawnPoint(), shot.shapeId, element);
    }
}

Task<> Pvp_FighterView::PlayDeath() {
    try {
        co_await _rig.PlayDeathAsync();
    } catch (...) {
        // A fall that could not play must not hold the round's end.
    }
    // Reached after a failed fall as well, which ends IsDeathPresentationPending.
    _deathCompleted = true;
}

// Falls first, then gets up. The light is a task of its own, so its delay and duration do not hold
// up the getting up.
Task<> Pvp_FighterView::PlayRevival(RevivalSource source) {
    co_await _rig.PlayDeathAsync();
    Spawn(ShowRevivalLight(Find(source == RevivalSource::Ankh ? "ankhEffect" : "undeathEffect")));
    co_await _rig.PlayUndeathAsync();
    _rig.RefreshWalkAnimation();
}

Task<> Pvp_FighterView::ShowRevivalLight(Handle<Node> light) {
    // On real time, as the rest of the getting up.
    co_await DelayUnscaled(light->Source()->Float("data-delay"));
    // The node may have gone during the wait, so the handle is tested again after each one.
    if (!light) co_return;
    light->SetActive(true);
    co_await DelayUnscaled(light->Source()->Float("data-duration"));
    if (light) light->SetActive(false);
}

} // namespace vg
