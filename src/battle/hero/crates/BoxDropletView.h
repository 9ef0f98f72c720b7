#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/EntityProvider.h"

#include <optional>

namespace vg {

class Collider;

/// A crate that stands until it is hit and then flies apart, for as long as the rules let it fall.
class BoxDropletView final : public EntityProvider, public IEntityView {
public:
    /// What the crate shows and does in one part of its life.
    class IBoxDropletState {
    public:
        virtual void Enter(BoxDropletView& view) = 0;
        virtual void Exit(BoxDropletView& view) = 0;
        /// The state for the next frame: itself, to stay.
        virtual IBoxDropletState& Update(BoxDropletView& view) = 0;

    protected:
        ~IBoxDropletState() = default;
    };

    /// Whole and hittable, until the rules say it is dead.
    class BoxDropletSpawnState final : public IBoxDropletState {
    public:
        void Enter(BoxDropletView& view) override;
        void Exit(BoxDropletView&) override {}
        IBoxDropletState& Update(BoxDropletView& view) override;
    };

    /// Broken: its pieces fly for a moment of game time, and then the crate is done.
    class BoxDropletDeathState final : public IBoxDropletState {
    public:
        static constexpr float DEATH_ANIMATION_DURATION = 0.3888889f;

        BoxDropletDeathState() : _deathTimer(0) {}

        void Enter(BoxDropletView& view) override;
        void Exit(BoxDropletView& view) override;
        IBoxDropletState& Update(BoxDropletView& view) override;

    private:
        float _deathTimer; ///< Seconds of game time since the crate broke.
    };

    explicit BoxDropletView(Node& node);

    /// Leaves the current state, if any, and enters `newState`, if any.
    void ChangeState(IBoxDropletState* newState);
    void PlayDestroyEffect() {}

    void OnViewInitialized() override {}
    void OnViewUpdated() override {}

    [[nodiscard]] Collider& GetCollider() const { return _collider; }
    [[nodiscard]] Node& GetCrate() const { return _crate; }
    [[nodiscard]] Node& DeathEffectObject() const { return _deathEffect; }

private:
    void Initialize() override;
    void Deinitialize() override;
    void OnUpdate() override;

    /// Each use of a state is a fresh one, made in the view's own room for it.
    IBoxDropletState& NewSpawnState();
    IBoxDropletState& NewDeathState();

    Collider& _collider;
    Node& _crate = Find("crate");
    Node& _deathEffect = Find("deathEffect");
    IBoxDropletState* _currentState = nullptr;
    std::optional<BoxDropletSpawnState> _spawnState;
    std::optional<BoxDropletDeathState> _deathState;
};

} // namespace vg
