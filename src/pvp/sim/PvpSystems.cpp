#include "pvp/sim/PvpSystems.h"

#include "base/log/GameLogger.h"
#include "engine/ecs/System.h"

#include <boost/core/demangle.hpp>

#include <exception>

namespace vg {

PvpSystems::PvpSystems(World& world) : _world(world), _step(world) {}

PvpSystems::~PvpSystems() = default;

void PvpSystems::Step(float deltaTime) {
    _hasStepped = true;
    _step.Update(deltaTime);
    _step.FixedUpdate(deltaTime);
    _step.LateUpdate(deltaTime); // The step group has no late systems: this is its cleanup pass.
}

void PvpSystems::RunDerivedState() { RunOutsideStep(_derived, 0); }

void PvpSystems::RunLate(float frameTime) {
    // As the step group does, the late systems come into service with the first step.
    if (!_hasStepped) return;
    if (!std::exchange(_lateAwake, true))
        for (System* system : _late) system->OnAwake();
    RunOutsideStep(_late, frameTime);
}

void PvpSystems::RunOutsideStep(const std::vector<System*>& systems, float deltaTime) {
    _world.Commit();
    for (System* system : systems) {
        try {
            system->OnUpdate(deltaTime);
        } catch (const std::exception& error) {
            GameLogger::LogError("PVP", "{} failed: {}", boost::core::demangle(typeid(*system).name()), error.what());
        }
        _world.Commit();
    }
}

} // namespace vg
