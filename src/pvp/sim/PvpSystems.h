#pragma once

#include "engine/ecs/SystemGroup.h"
#include "pvp/rules/PvpArming.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

class System;
class World;

/// The systems of a match, in the order of the table, and the passes that run them.
///
/// A step runs every update system and then every cleanup system, with a commit after each. The derived-state pass
/// runs a few update systems again with a time of 0, so that stats and aims are current while no step runs; the
/// late pass presents, once a frame. Neither ages the world's events or moves its clock.
class PvpSystems final {
public:
    explicit PvpSystems(World& world);
    ~PvpSystems();

    /// Builds a system as T(world, inputs...) for the update pass of every step.
    template <class T, class... Inputs> T& Update(Inputs&&... inputs) {
        return Own<T>(SystemPhase::Update, std::forward<Inputs>(inputs)...);
    }
    template <class T, class... Inputs> T& Cleanup(Inputs&&... inputs) {
        return Own<T>(SystemPhase::Cleanup, std::forward<Inputs>(inputs)...);
    }
    /// Once a frame, after the frame's steps, in every phase of the match.
    template <class T, class... Inputs> T& Late(Inputs&&... inputs) {
        T& system = Own<T>(SystemPhase::LateUpdate, std::forward<Inputs>(inputs)...);
        _late.push_back(&system);
        return system;
    }
    /// Runs the system in the derived-state pass too. It must need nothing from an awakening.
    void Derived(System& system) { _derived.push_back(&system); }
    /// An item that arms a system. Armings run in the order of the table.
    void ArmedBy(PvpItemArming arming) { _armings.push_back(arming); }
    /// An ability that the shared skill timer counts for. The first that a hero holds gives the cooldown.
    void Ability(PvpAbilityReader reader) { _abilities.push_back(reader); }

    [[nodiscard]] const std::vector<PvpItemArming>& Armings() const { return _armings; }
    [[nodiscard]] const std::vector<PvpAbilityReader>& Abilities() const { return _abilities; }

    /// One whole step of `deltaTime`.
    void Step(float deltaTime);
    void RunDerivedState();
    void RunLate(float frameTime);

    [[nodiscard]] int Count() const { return static_cast<int>(_owned.size()); }
    [[nodiscard]] bool HasStepped() const { return _hasStepped; }

private:
    template <class T, class... Inputs> T& Own(SystemPhase phase, Inputs&&... inputs) {
        std::unique_ptr<T> system;
        if constexpr (std::is_constructible_v<T, World&, Inputs...>)
            system = std::make_unique<T>(_world, std::forward<Inputs>(inputs)...);
        else // A system that names its inputs in `Deps`, the world first.
            system = std::make_unique<T>(typename T::Deps{_world, std::forward<Inputs>(inputs)...});
        T& added = *system;
        _owned.push_back(std::move(system));
        if (phase != SystemPhase::LateUpdate) _step.Add(added, phase);
        return added;
    }
    void RunOutsideStep(const std::vector<System*>& systems, float deltaTime);

    World& _world;
    std::vector<std::unique_ptr<System>> _owned;
    SystemGroup _step;
    std::vector<System*> _derived;
    std::vector<System*> _late;
    std::vector<PvpItemArming> _armings;
    std::vector<PvpAbilityReader> _abilities;
    bool _hasStepped = false;
    bool _lateAwake = false;
};

} // namespace vg
