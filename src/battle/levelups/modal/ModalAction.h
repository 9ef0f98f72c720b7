#pragma once

#include "base/Guard.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IPauseController.h"
#include "core/actions/IAction.h"

#include <exception>

namespace vg {

class World;

/// What every modal action needs of the battle.
struct ModalGround {
    struct Deps {
        const TaskScope& battle;
        IPauseController& pauses;
        World& world;
    };
    explicit ModalGround(Deps deps) : battle(deps.battle), pauses(deps.pauses), world(deps.world) {}

    const TaskScope& battle;
    IPauseController& pauses;
    World& world;
};

/// A step that stops the battle and puts something before the player. However its flow ends, the pause is lifted and
/// the action completes, so a failure never leaves the battle standing.
class ModalAction : public IAction, public TaskScope {
public:
    int Priority() const final { return _priority; }
    bool IsComplete() const final { return _isComplete; }
    void Execute() final { Spawn(RunToEnd()); }

protected:
    ModalAction(const ModalGround& ground, PauseReason reason, int priority);

    virtual Task<> Run() = 0;
    /// Says in the log why the flow stopped short.
    virtual void LogFailure(const std::exception& error) const;

    /// For an action that is queued again once it has completed: whatever its last run left going is cancelled.
    void Restart(int priority);

    Guard PauseBattle() const { return _pauses.Hold(_reason); }
    bool IsAutoPlayOn() const;

    World& _world;

private:
    Task<> RunToEnd();

    IPauseController& _pauses;
    PauseReason _reason;
    int _priority;
    bool _isComplete = false;
};

} // namespace vg
