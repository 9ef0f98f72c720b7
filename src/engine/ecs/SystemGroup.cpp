/*
 * Drives systems through a frame: Update opens the world's update and wakes new systems,
 * FixedUpdate runs its phase alone, and LateUpdate closes the update. Every call into a system
 * goes through RunStep, which commits the world afterwards.
 */
#include "engine/ecs/SystemGroup.h"

#include "base/log/GameLogger.h"
#include "engine/ecs/System.h"

#include <boost/core/demangle.hpp>

#include <exception>

namespace vg {

void SystemGroup::Add(System& system, SystemPhase phase) { _entries.push_back({&system, phase}); }

void SystemGroup::Update(float deltaTime) {
    _world.BeginUpdate(deltaTime);
    AwakeNewSystems();
    Run(SystemPhase::Update, deltaTime);
}

void SystemGroup::FixedUpdate(float deltaTime) { Run(SystemPhase::FixedUpdate, deltaTime); }

void SystemGroup::LateUpdate(float deltaTime) {
    Run(SystemPhase::LateUpdate, deltaTime);
    Run(SystemPhase::Cleanup, deltaTime);
    _world.EndUpdate();
}

void SystemGroup::Pass(SystemPhase phase, float deltaTime) {
    AwakeNewSystems();
    Run(phase, deltaTime);
}

void SystemGroup::Dispose() {
    for (Entry& entry : _entries)
        if (entry.isAwake) RunStep(entry, [](System& system) { system.OnDispose(); });
    _entries.clear();
}

void SystemGroup::AwakeNewSystems() {
    _world.Commit();
    // Marked awake before the call, so a system whose OnAwake throws isn't woken again but still
    // gets its updates.
    for (Entry& entry : _entries)
        if (!std::exchange(entry.isAwake, true)) RunStep(entry, [](System& system) { system.OnAwake(); });
}

void SystemGroup::Run(SystemPhase phase, float deltaTime) {
    _world.Commit();
    for (Entry& entry : _entries)
        if (entry.phase == phase && entry.isAwake)
            RunStep(entry, [deltaTime](System& system) { system.OnUpdate(deltaTime); });
}

template <class Step> void SystemGroup::RunStep(Entry& entry, Step step) {
    System& system = *entry.system;
    try {
        step(system);
    } catch (const std::exception& error) {
        // One flag serves all steps: a failure logged in OnAwake silences later ones from
        // OnUpdate.
        if (!std::exchange(entry.hasFailed, true))
            GameLogger::LogError("ECS", "{} failed: {}", boost::core::demangle(typeid(system).name()), error.what());
    }
    // Also reached after a caught exception, so the next system's filters show what changed before
    // the throw.
    _world.Commit();
}

} // namespace vg
