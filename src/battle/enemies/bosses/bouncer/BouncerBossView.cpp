/*
 * Runs one blob as a state machine driven from the boss's coroutines. Fight enters the spawn state
 * and advances the machine each frame; Die switches to the death state and keeps advancing until
 * the blob is given up. The states decide timing and movement, and act through this view's
 * velocity, clips and faces.
 */
#include "battle/enemies/bosses/bouncer/BouncerBossView.h"

#include "battle/context/IPlayableAreaService.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view SpawnClip = "Bouncer_Spawn";

float Compounded(float factor, int generation) { return std::pow(factor, static_cast<float>(generation)); }

} // namespace

void BouncerBossView::Initialize() {
    Boss::Initialize();
    // A heading of straight right is as near to two diagonals; the flight's steering takes the up
    // and right one.
    Set(BouncerBossComponent{.direction = {1, 0},
                             .maxSplits = _config.maxSplits,
                             .childCount = _config.childCount,
                             .healthScaleFactor = _config.healthScaleFactor});
    _velocity = {};
    ShowHurtFace(false);
}

void BouncerBossView::Deinitialize() {
    // A blob cut off during its entrance still holds the spawning collider lock, which this Exit
    // releases.
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    Boss::Deinitialize();
}

void BouncerBossView::OnDamage(const DamageContext& damage) {
    // The entrance and the fall ignore hits, but FlashHit is called in every state.
    if (_currentState) _currentState->OnDamage(*this, damage);
    FlashHit(damage);
}

Task<> BouncerBossView::Fight() {
    ShowGeneration();
    _currentState = &_spawnState;
    _currentState->Enter(*this);
    // The arena may be ready for it already, as the fight begins.
    Advance();
    co_await EachFrame([this] {
        Advance();
        return true;
    });
}

Task<> BouncerBossView::Die() {
    // On a blob already falling this changes nothing, so its timer and flag carry on.
    TransitionTo(&_deathState);
    if (_deathState.HasGivenUpTheBoss()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_deathState.HasGivenUpTheBoss();
    });
}

void BouncerBossView::Advance() {
    if (_currentState) TransitionTo(_currentState->Update(*this));
}

void BouncerBossView::TransitionTo(IBouncerState* newState) {
    // Entering the death state again would reset its timer and let the blob split twice.
    if (newState == _currentState) return;
    if (_currentState) _currentState->Exit(*this);
    _currentState = newState;
    if (_currentState) _currentState->Enter(*this);
}

Rect BouncerBossView::GetPlayAreaBounds() const { return Area().GetCurrentAreaBounds(); }

void BouncerBossView::PlaySpawnAnimation() { Play(SpawnClip); }

float BouncerBossView::SpawnAnimationLength() const { return ClipLength(SpawnClip); }

void BouncerBossView::ShowGeneration() {
    const int lastPicture = GetNode().Source()->Int("data-last-picture");
    // By the defaults, generation 2 is scaled to 2 * 0.7 * 0.7 = 0.98.
    GetNode().SetScale(_config.initialScale * Compounded(_config.sizeScaleFactor, Generation()));
    Find<SpriteRenderer>("torso").SetSprite(
        fmt::format("bosses/boss_bouncer/jelly_{}", std::min(Generation(), lastPicture)));
    Find("crown").SetActive(Generation() == 0);
}

void BouncerBossView::ShowHurtFace(bool isHurt) {
    _face.SetActive(!isHurt);
    _hurtFace.SetActive(isHurt);
}

float BouncerBossView::CruisingSpeed() const {
    return _config.speed * Compounded(_config.speedScaleFactor, Generation());
}

} // namespace vg
