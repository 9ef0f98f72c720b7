/*
 * Runs a modal flow as a task in the battle's scope: Execute spawns RunToEnd, which awaits the
 * derived Run, logs a standard exception and then marks the action complete. Restart readies the
 * same object for another run.
 */
#include "battle/levelups/modal/ModalAction.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace vg {

ModalAction::ModalAction(const ModalGround& ground, PauseReason reason, int priority)
    : TaskScope(ground.battle.GetScheduler(), ground.battle.GetLifetime()),
      _world(ground.world),
      _pauses(ground.pauses),
      _reason(reason),
      _priority(priority) {}

void ModalAction::Restart(int priority) {
    // Without this, a flow left over from the last run could still mark the new one complete.
    CancelTasks();
    _priority = priority;
    _isComplete = false;
}

bool ModalAction::IsAutoPlayOn() const {
    const AutoPlayComponent* autoPlay = Filter<AutoPlayComponent>(_world).Single();
    return autoPlay && autoPlay->isActive;
}

Task<> ModalAction::RunToEnd() {
    try {
        co_await Run();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    _isComplete = true;
}

void ModalAction::LogFailure(const std::exception& error) const {
    GameLogger::LogError("ITEMS", "[ModalAction] {} failed and is abandoned: {}", EnumName(_reason), error.what());
}

} // namespace vg
