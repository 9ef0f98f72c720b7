#include "battle/enemies/bosses/bouncer/BouncerWormView.h"

#include "battle/context/GameplayServices.h"
#include "battle/context/IPlayableAreaService.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

/// A boss wave's worms, at the most.
constexpr std::size_t WormStoreRoom = 32;
/// A move that the arena's edge cut shorter than this went as it would have.
constexpr float EdgeSlack = 0.01f;

} // namespace

void BouncerWormView::ConfigureStashSizes(World& world) {
    world.ReserveComponents<BouncerWormComponent>(WormStoreRoom);
}

void BouncerWormView::Initialize() {
    Boss::Initialize();
    Set(BouncerWormComponent{.currentDirection = {1, 0}, .currentSpeed = _config.walkSpeed});
    // Every use of the worm is a fresh entity: the state of its last life is forgotten, not left.
    _currentState = nullptr;
}

void BouncerWormView::OnDamage(const DamageContext& damage) {
    if (_currentState) _currentState->OnDamage(*this, damage);
    FlashHit(damage);
}

Task<> BouncerWormView::Fight() {
    // A worm turns only with its own moves: it rises facing the side it faced before.
    Face({});
    TransitionTo(&_spawnState);
    for (;;) {
        co_await Tick();
        Advance();
    }
}

Task<> BouncerWormView::Die() {
    TransitionTo(&_deathState);
    while (!Has<IsDestroyedComponent>()) {
        co_await Tick();
        Advance();
    }
}

void BouncerWormView::Pause() {
    if (_currentState) _currentState->Pause(*this);
}

void BouncerWormView::Resume() {
    if (_currentState) _currentState->Resume(*this);
}

void BouncerWormView::TransitionTo(IBouncerWormState* next) {
    if (next == _currentState) return;
    if (_currentState) _currentState->Exit(*this);
    _currentState = next;
    if (_currentState) _currentState->Enter(*this);
}

void BouncerWormView::Advance() {
    if (_currentState) TransitionTo(_currentState->Update(*this));
}

Rect BouncerWormView::GetPlayAreaBounds() const {
    const IPlayableAreaService* area = _config.usePlayableAreaService ? GameplayServices::PlayableArea() : nullptr;
    return area ? area->GetCurrentAreaBounds()
                : Rect::FromCenter({}, {_config.rectangleWidth, _config.rectangleHeight});
}

bool BouncerWormView::ApplyMovementWithBounds(float deltaTime) {
    const BouncerWormComponent& motion = Motion();
    const Vec2 wanted = Position() + Normalized(motion.currentDirection) * (motion.currentSpeed * deltaTime);
    const Vec2 allowed = GetPlayAreaBounds().Expanded(-_config.boundaryBuffer).ClosestPoint(wanted);
    SetPosition(allowed);
    return Distance(allowed, wanted) > EdgeSlack;
}

void BouncerWormView::GiveUp() {
    if (!Has<IsDestroyedComponent>()) AddAll<IsDestroyedComponent>();
}

} // namespace vg
