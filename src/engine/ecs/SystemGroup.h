#pragma once

#include <vector>

namespace vg {

class System;
class World;

/// The points of a frame at which a group's systems run.
enum class SystemPhase { Update, FixedUpdate, LateUpdate, Cleanup };

/// Runs systems in the order in which they were added, committing the world before a phase and after every system.
/// A system that throws is logged once and tried again next time, so one broken rule doesn't stop the game.
class SystemGroup final {
public:
    explicit SystemGroup(World& world) : _world(world) {}

    /// The system must outlive the group's last update.
    void Add(System& system, SystemPhase phase = SystemPhase::Update);
    [[nodiscard]] int Count() const { return static_cast<int>(_entries.size()); }

    /// Begins an update of the world: its clock advances and the last update's events become visible.
    void Update(float deltaTime);
    void FixedUpdate(float deltaTime);
    /// Runs the late phase and the cleanup phase, which make the update whole.
    void LateUpdate(float deltaTime);
    /// Runs one phase within an update that the caller keeps: the clock stands, the events that show stay the same and
    /// no request is dropped. For work that must not count as a new update, such as keeping derived state up to date
    /// while time stands still, or a step's own cleanup.
    void Pass(SystemPhase phase, float deltaTime);
    /// Tears the group down with its world: each system that woke is disposed, in the group's order, and the group is
    /// left empty. The systems must still live.
    void Dispose();

private:
    struct Entry {
        System* system;
        SystemPhase phase;
        bool isAwake = false;
        bool hasFailed = false;
    };

    void AwakeNewSystems();
    void Run(SystemPhase phase, float deltaTime);
    template <class Step> void RunStep(Entry& entry, Step step);

    World& _world;
    std::vector<Entry> _entries;
};

} // namespace vg
