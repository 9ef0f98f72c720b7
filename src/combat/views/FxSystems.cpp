/*
 * Runs effects on requests taken from the world: one system spawns them, one decides when they
 * must exit, and one moves them through their states. Spawning records the owner that the exit
 * rules later look at. Those rules never change a state themselves but publish a
 * SetFxStateRequest, which FxStateSystem consumes. An effect that finishes is marked destroyed
 * rather than removed on the spot.
 */
#include "combat/views/FxSystems.h"

#include "combat/views/IViewSpawner.h"

namespace vg {
namespace {

bool IsPlaying(const FxStateComponent& fx) { return fx.state == FxState::Enter || fx.state == FxState::Loop; }

float DurationOf(const FxStateComponent& fx, FxState state) {
    switch (state) {
    case FxState::Enter: return fx.enterDuration;
    case FxState::Loop: return fx.loopDuration;
    case FxState::Exit: return fx.exitDuration;
    default: return 0;
    }
}

} // namespace

void FxOwnerLifecycleSystem::OnUpdate(float) {
    for (const KillFxRequest& kill : _world.Consume<KillFxRequest>())
        ExitEffectsIf([&kill](const FxOwnerComponent& fx) { return fx.owner == kill.owner && fx.fxId == kill.fxId; });
    ExitEffectsIf([this](const FxOwnerComponent& fx) {
        return !_world.IsAlive(fx.owner) || _world.Has<IsDeadTagComponent>(fx.owner);
    });
}

// Effects that are already exiting are passed over. Otherwise an owner that stays dead would ask
// again on every update and keep restarting their exit time.
template <class Condition> void FxOwnerLifecycleSystem::ExitEffectsIf(Condition condition) {
    for (auto [effect, fx, ownership] : _ownedEffects)
        if (ownership.owner && IsPlaying(fx) && condition(ownership))
            _world.Publish(SetFxStateRequest{effect, FxState::Exit});
}

void SpawnFxSystem::OnUpdate(float) {
    for (const SpawnFxRequest& request : _world.Consume<SpawnFxRequest>()) {
        const PoolableEntity* view = _views.SpawnView(request.fxId);
        IFxView* fx = view ? view->GetNode().TryGet<IFxView>() : nullptr;
        if (!fx) continue;
        fx->Place(request.position, request.radius);
        // An effect without an owner gets no FxOwnerComponent from here, so neither a kill request
        // nor a death reaches it through this request.
        if (request.owner) _world.Set(view->GetEntity(), FxOwnerComponent{request.owner, request.fxId});
    }
    for (const ShowFxRequest& request : _world.Consume<ShowFxRequest>())
        if (auto* fx = _views.SpawnFx<PoolableFx>(request.fxId)) {
            fx->GetNode().SetWorldPosition(request.position);
            fx->GetNode().SetScale(request.scale);
        }
}

void FxStateSystem::OnUpdate(float deltaTime) {
    // Requests come before the clocks, so a state set here already loses this update's time below.
    // A target that no longer has the component is skipped.
    for (const SetFxStateRequest& request : _world.Consume<SetFxStateRequest>())
        if (auto* fx = _world.Find<FxStateComponent>(request.target)) Enter(request.target, *fx, request.state);

    for (auto [effect, fx] : _effects) {
        // Leaves finished effects alone, so that they aren't marked destroyed a second time.
        if (!IsPlaying(fx) && fx.state != FxState::Exit) continue;
        fx.remaining -= deltaTime;
        if (fx.remaining > 0) continue;

        // Entering gives way to a loop with a fresh clock. A loop carries its overshoot over: with
        // a total of 0.5 and 0.03 too much, 0.47 remains. A loop with no length just goes on until
        // it is told to exit.
        if (fx.state == FxState::Enter)
            Enter(effect, fx, FxState::Loop);
        else if (fx.state == FxState::Exit)
            Finish(effect, fx);
        else if (fx.total > 0)
            fx.remaining += fx.total;
    }
}

void FxStateSystem::Enter(Entity effect, FxStateComponent& fx, FxState state) {
    fx.state = state;
    fx.remaining = fx.total = DurationOf(fx, state);
    // With no exit to play, the effect finishes at once instead of waiting for its clock to be
    // looked at.
    if (state == FxState::Exit && fx.total <= 0) Finish(effect, fx);
}

void FxStateSystem::Finish(Entity effect, FxStateComponent& fx) {
    fx.state = FxState::Finished;
    fx.remaining = 0;
    _world.Add<IsDestroyedComponent>(effect);
}

} // namespace vg
