#include "battle/enemies/EnemyVisualStateView.h"

#include "base/math/Random.h"
#include "battle/enemies/looks/EnemyLookConfig.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/views/IViewSpawner.h"
#include "engine/ecs/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/WorkSamples.h"
#include "engine/tween/Ease.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vg {

EnemyPoof::EnemyPoof(Node& node) : PoolableFx(node), _puff(node.Find<SpriteRenderer>("puff")) {}

void EnemyPoof::Follow(const Node& enemy, bool isGolden) {
    _enemy = enemy;
    _puff.SetMaterial(isGolden ? Material::Gold() : Material{});
    OnLateUpdate();
}

// Both pools lie unmoved under the battle's root, so the enemy's own pose is the puff's in the world too.
void EnemyPoof::OnLateUpdate() {
    const Node* enemy = _enemy.Get();
    if (!enemy) return;
    GetNode().SetPosition(enemy->Position());
    GetNode().SetScale(enemy->Scale());
}

EnemyVisualStateView::EnemyVisualStateView(Node& view, std::string_view kind)
    : _body(view.Find<SpriteRenderer>("body")),
      _walkFrameRate(view.Source()->Float("data-walk-fps")),
      _appearTime(view.Source()->Float("data-appear-time")),
      _shotWarningTime(view.Source()->Float("data-shot-warning")),
      _alive(view.Find("alive")),
      _status(view, view.Services().Get<EnemyLookConfig>().enemy),
      // Entered as the enemy is spawned: the first `Reset`.
      _currentState(&_idle),
      _deathTime(view.Source()->Float("data-death-time")),
      _view(view),
      _views(view.Services().Get<IViewSpawner>()) {
    SpriteLibrary& sprites = view.Services().Get<SpriteLibrary>();
    const auto picture = [&](int index) { return sprites.Get(fmt::format("enemies/{}_{}", kind, index)); };
    _walkCycle = {picture(0), picture(1), picture(2), picture(1)};
    _attackPose = sprites.Find(fmt::format("enemies/{}_attack", kind));
    _shown = _body.GetSprite();
    _facesRight = _body.FlipX();
}

void EnemyVisualStateView::Reset() {
    _currentState->Exit(*this);
    _currentState = &_idle;
    _idle.Enter(*this);
}

void EnemyVisualStateView::Restart() {
    _age = 0;
    // Out of step with its neighbours.
    _walkFrame = _alive.Services().Get<CosmeticRandom>().Value() * static_cast<float>(_walkCycle.size());
    WalkNormal();
    _isAnimationPaused = false;
    _alive.SetActive(true);
    LetGoOfPoof();
    Show(_walkCycle[0]);
    _status.Reset();
}

void EnemyVisualStateView::OnDamage(const DamageContext& damage) {
    _cachedDamageContext = damage;
    _isTakingHit = true;
    _currentState->OnDamage(*this, damage);
    _isTakingHit = false;
}

void EnemyVisualStateView::TransitionTo(IEnemyVisualState& next) {
    if (&next == _currentState) return;
    _currentState->Exit(*this);
    _currentState = &next;
    next.Enter(*this);
}

void EnemyVisualStateView::Foresee(float height) const {
    auto* renderer = _alive.Services().TryGet<Renderer>();
    if (!renderer || !_walkCycle[0]) return;
    // Every picture is drawn at the scale that makes the first one `height` tall, once it has popped up from nothing,
    // a little past its size on the way.
    static const float overshoot = [] {
        float most = 1;
        for (int step = 0; step <= 50; ++step) most = std::max(most, ApplyEase(Ease::OutBack, step / 50.f));
        return most;
    }();
    const float unitsPerPixel = height / _walkCycle[0]->size.y;
    for (const Sprite* picture : {_walkCycle[0], _walkCycle[1], _walkCycle[2], _attackPose})
        if (picture) renderer->Foresee(_alive.GetScene(), *picture, unitsPerPixel, 0, overshoot);
    // The rest of what pops up with it, at the enemy's size: its shadow, an elite's marks, and the icons of what ails
    // it that are made with it, such as the ice of a freeze.
    renderer->ForeseeSprites(_alive, 0, overshoot * height / PictureHeight());
}

void EnemyVisualStateView::UpdateVisualState(const Holdings& enemy, const FacingComponent& facing, float deltaTime) {
    Advance(enemy, facing, deltaTime);
    if (!enemy.Has<IsDeadTagComponent>()) _status.ShowIcons();
}

void EnemyVisualStateView::FollowAlive(const Holdings& enemy, const FacingComponent& facing, float deltaTime) {
    Advance(enemy, facing, deltaTime);
}

// A state that hands over does nothing more in the frame, so its successor's update runs in the same one: the looks
// never lag a frame behind the enemy. The states' tests exclude one another, so no frame goes round in a circle; the
// bound is only a guard.
void EnemyVisualStateView::Advance(const Holdings& enemy, const FacingComponent& facing, float deltaTime) {
    _enemy = &enemy;
    _facing = &facing;
    _deltaTime = deltaTime;
    if (!IsDead()) {
        if (_age < _appearTime) Appear(deltaTime);
        _status.Follow(enemy, deltaTime);
    }
    for (int hop = 0; hop < 5; ++hop) {
        IEnemyVisualState& next = _currentState->Update(*this);
        if (&next == _currentState) break;
        TransitionTo(next);
    }
    _enemy = nullptr;
    _facing = nullptr;
}

bool EnemyVisualStateView::IsDead() const { return _enemy->Has<IsDeadTagComponent>(); }

void EnemyVisualStateView::UpdateFacing() {
    const float heading = _facing->direction.x;
    if (heading != 0) Face(heading > 0);
}

bool EnemyVisualStateView::IsUntouched() const {
    if (Strongest() < EnemyStatus::Slow) return false;
    const auto* slow = _enemy->Find<SlowEffectComponent>();
    return !slow || slow->remainingDuration <= 0;
}

bool EnemyVisualStateView::IsHeldStill() const {
    return _status.Strongest() == EnemyStatus::Freeze || _status.Strongest() == EnemyStatus::Shock;
}

float EnemyVisualStateView::PictureHeight() const { return _body.LocalBounds().Height(); }

void EnemyVisualStateView::Appear(float deltaTime) {
    _age += deltaTime;
    _alive.SetScale(ApplyEase(Ease::OutBack, _age / _appearTime));
}

void EnemyVisualStateView::HoldAttackPose() {
    if (_isAnimationPaused) return;
    Show(_attackPose);
}

void EnemyVisualStateView::UpdateWalkSpeed() {
    const auto* burst = _enemy->Find<SpeedUpComponent>();
    if (burst && burst->isActive)
        WalkFast(burst->speedMultiplier);
    else
        WalkNormal();
}

void EnemyVisualStateView::AdvanceWalk() {
    if (_isAnimationPaused) return;
    _walkFrame = Repeat(_walkFrame + _walkFrameRate * _walkPace * _deltaTime, static_cast<float>(_walkCycle.size()));
    Show(_walkCycle[static_cast<std::size_t>(_walkFrame) % _walkCycle.size()]);
}

// The body is held in place by the enemy's view, which makes it kinematic while the looks are held still.
void EnemyVisualStateView::PauseAnimation() {
    const WorkSample sample("EnemyVisualStateView.PauseAnimation");
    _isAnimationPaused = true;
}

void EnemyVisualStateView::ResumeAnimation() {
    const WorkSample sample("EnemyVisualStateView.ResumeAnimation");
    _isAnimationPaused = false;
}

void EnemyVisualStateView::Show(const Sprite* picture) {
    if (std::exchange(_shown, picture) != picture) _body.SetSprite(picture);
}

void EnemyVisualStateView::Face(bool right) {
    if (std::exchange(_facesRight, right) != right) _body.SetFlipX(right);
}

bool EnemyVisualStateView::IsGolden() const { return _enemy->Has<GoldenEnemyTagComponent>(); }

void EnemyVisualStateView::EnableDeathVisuals() {
    _alive.SetActive(false);
    if (_poof) return;
    _poof = _views.SpawnFx<EnemyPoof>(PoofId);
    if (!_poof) return;
    _poofNode = _poof->GetNode();
    _poof->Follow(_view, IsGolden());
}

void EnemyVisualStateView::LetGoOfPoof() {
    PoolableFx* poof = std::exchange(_poof, nullptr);
    if (poof && std::exchange(_poofNode, nullptr)) poof->Release();
}

bool EnemyVisualStateView::IsAttacking() const {
    if (!_attackPose) return false;
    if (const auto* attack = _enemy->Find<AttackComponent>()) return attack->phase == AttackPhase::Started;
    const auto* gun = _enemy->Find<AutoFireComponent>();
    return gun && gun->timer > 0 && gun->timer <= _shotWarningTime;
}

} // namespace vg
