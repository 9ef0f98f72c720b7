#pragma once

#include "combat/components/Fx.h"
#include "engine/ecs/System.h"

namespace vg {

class IViewSpawner;

/// The view of an effect that has states. It gives its entity the FxStateComponent.
class IFxView {
public:
    virtual void Place(Vec2 position, float radius) = 0;

protected:
    ~IFxView() = default;
};

/// Tells effects to exit when they are killed or their owner dies.
class FxOwnerLifecycleSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    template <class Condition> void ExitEffectsIf(Condition condition);

    Filter<FxStateComponent, FxOwnerComponent> _ownedEffects{_world};
};

/// Takes requested effects from their pools.
class SpawnFxSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
    };
    explicit SpawnFxSystem(Deps deps) : System(deps.world), _views(deps.views) {}
    void OnUpdate(float deltaTime) override;

private:
    IViewSpawner& _views;
};

/// Takes effects through entering, looping and exiting, and destroys those that have finished.
class FxStateSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    void Enter(Entity effect, FxStateComponent& fx, FxState state);
    void Finish(Entity effect, FxStateComponent& fx);

    Filter<FxStateComponent> _effects{_world};
};

} // namespace vg
