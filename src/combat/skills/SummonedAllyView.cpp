/*
 * Takes a summon's view from appearing through acting to vanishing, and leaves the look of each
 * stage to the subclass's hooks. An update places the puppet, may move it on to acting, and then
 * lets it follow its entity, until a death tag starts the vanishing.
 */
#include "combat/skills/SummonedAllyView.h"

#include "combat/hero/BodyGunMovement.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

SummonedAllyView::SummonedAllyView(Node& node)
    : EntityProvider(node), _animator(_puppet.Get<Animator>()), _spawnVfx(Find<ParticleEmitter>("spawnVfx")) {}

void SummonedAllyView::Initialize() {
    Set(EntityViewComponent{this});
    Equip();
}

void SummonedAllyView::OnViewInitialized() {
    Enter(State::Appearing, HeroClips::Unlock);
    Place();
    BeginAppearing();
}

void SummonedAllyView::OnViewUpdated() {
    // The rules end the entity once it has vanished; until then it plays its death where it fell.
    if (_state == State::Vanishing) return;
    if (Has<IsDeadTagComponent>()) return Enter(State::Vanishing, HeroClips::Death);

    Place();
    // The state changes before OnAppeared and Follow run, so IsAppearing is already false for them
    // and the ally acts in this same update.
    if (_state == State::Appearing && HasAppeared()) {
        _state = State::Acting;
        OnAppeared();
    }
    Follow();
}

bool SummonedAllyView::HasAppeared() { return _animator.IsFinished(); }

float SummonedAllyView::RotationSpeed() const { return GetNode().Source()->Float("data-rotation-speed", 5); }

void SummonedAllyView::Enter(State state, std::string_view clip) {
    // Must precede SetArmed, where a subclass may ask IsAppearing.
    _state = state;
    SetArmed(state != State::Vanishing);
    _animator.Play(clip);
    _spawnVfx.Play();
}

} // namespace vg
