#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

class Animator;
class ParticleEmitter;

/// The life of an ally that a skill calls up: it appears in a puff, acts, and vanishes in another when its time is
/// over. Then it goes back to its pool.
class SummonedAllyView : public EntityProvider, public IEntityView {
public:
    explicit SummonedAllyView(Node& node);

    void OnViewInitialized() final;
    void OnViewUpdated() final;

protected:
    [[nodiscard]] bool IsAppearing() const { return _state == State::Appearing; }
    /// How quickly its weapon comes round.
    [[nodiscard]] float RotationSpeed() const;

    Node& _puppet = Find("puppet");
    Animator& _animator;

private:
    enum class State { Appearing, Acting, Vanishing };

    /// Adds what the entity starts with.
    virtual void Equip() = 0;
    virtual void SetArmed(bool isArmed) = 0;
    /// As it appears, and once an update until it starts to vanish: it stands where its entity is.
    virtual void Place() = 0;
    /// It has just started to appear, where its entity is.
    virtual void BeginAppearing() {}
    /// Asked once an update while it appears.
    [[nodiscard]] virtual bool HasAppeared();
    /// Once an update, until it starts to vanish.
    virtual void Follow() = 0;
    /// The puppet is free for its walk or its idle.
    virtual void OnAppeared() = 0;

    void Initialize() final;
    void Enter(State state, std::string_view clip);

    ParticleEmitter& _spawnVfx;
    State _state = State::Appearing;
};

} // namespace vg
