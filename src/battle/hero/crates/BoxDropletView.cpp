#include "battle/hero/crates/BoxDropletView.h"

#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "engine/physics/Collider.h"
#include "engine/world/Renderer.h"

namespace vg {

BoxDropletView::BoxDropletView(Node& node) : EntityProvider(node), _collider(node.Get<Collider>()) {
    // The first crate may break in the thick of a fight: its pieces are ready before, at every size as they shrink.
    if (auto* renderer = node.Services().TryGet<Renderer>()) renderer->ForeseeSprites(node);
}

// What the crate holds is the spawner's to add: here a drop is there or not, so none is added empty.
void BoxDropletView::Initialize() {
    Set(HealthComponent{});
    Set(EntityViewComponent{this});
    Set(BoxDropletGridComponent{});
    Set(MovementComponent{.worldPosition = GetNode().WorldPosition(), .moveSpeedConfig = 0});
    ChangeState(&NewSpawnState());
}

void BoxDropletView::Deinitialize() { ChangeState(nullptr); }

void BoxDropletView::OnUpdate() {
    if (!_currentState) return;
    IBoxDropletState& next = _currentState->Update(*this);
    if (&next != _currentState) ChangeState(&next);
}

void BoxDropletView::ChangeState(IBoxDropletState* newState) {
    if (_currentState) _currentState->Exit(*this);
    _currentState = newState;
    if (_currentState) _currentState->Enter(*this);
}

BoxDropletView::IBoxDropletState& BoxDropletView::NewSpawnState() { return _spawnState.emplace(); }
BoxDropletView::IBoxDropletState& BoxDropletView::NewDeathState() { return _deathState.emplace(); }

void BoxDropletView::BoxDropletSpawnState::Enter(BoxDropletView& view) {
    view.GetCrate().SetActive(true);
    view.GetCollider().SetEnabled(true);
    view.DeathEffectObject().SetActive(false);
}

BoxDropletView::IBoxDropletState& BoxDropletView::BoxDropletSpawnState::Update(BoxDropletView& view) {
    return view.Has<IsDeadTagComponent>() ? view.NewDeathState() : *this;
}

void BoxDropletView::BoxDropletDeathState::Enter(BoxDropletView& view) {
    _deathTimer = 0;
    view.GetCrate().SetActive(false);
    view.GetCollider().SetEnabled(false);
    view.DeathEffectObject().SetActive(true);
}

void BoxDropletView::BoxDropletDeathState::Exit(BoxDropletView& view) { view.DeathEffectObject().SetActive(false); }

// Game time: it stands still while the battle is paused.
BoxDropletView::IBoxDropletState& BoxDropletView::BoxDropletDeathState::Update(BoxDropletView& view) {
    _deathTimer += view.DeltaTime();
    if (_deathTimer >= DEATH_ANIMATION_DURATION && !view.Has<IsDestroyedComponent>())
        view.AddAll<IsDestroyedComponent>();
    return *this;
}

} // namespace vg
