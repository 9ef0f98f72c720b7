#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace vg {

/// All loaded scenes: it runs their behaviours, and frees what was ended during the frame.
class Stage final {
public:
    struct Deps {
        Scheduler& scheduler;
        Scope& root;
    };
    explicit Stage(Deps deps);
    ~Stage();

    Scene& CreateScene(std::string name, Scope& scope);
    /// As a scene is created, before anything is built in it.
    Signal<> OnSceneCreated;
    /// The scene of the root scope, for what lasts as long as the app: popups, toasts, overlays.
    Scene& PersistentScene() const { return *_scenes.front(); }
    /// In the order they were created.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return _scenes; }
    Scheduler& GetScheduler() const { return _deps.scheduler; }

    /// Numbers the passes of whoever keeps lists of what the scenes draw. A change that a camera could see stamps the
    /// nodes above it with the pass under way (`Node::DrawingChangedAt`), so that a list built in an earlier pass
    /// knows which parts of the tree to look at again.
    std::uint64_t DrawingPass() const { return _drawingPass; }
    /// Ends the pass under way, and returns it: whatever changes from now on is stamped with a later one.
    std::uint64_t EndDrawingPass() { return _drawingPass++; }

    /// Each first starts the behaviours that have not started yet.
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Frees ended tasks, then destroyed nodes, then the services of ended scopes.
    void EndFrame();
    /// Ends the root scope and frees all its tasks and nodes. Call it before destroying that scope, whose services
    /// they still need.
    void Shutdown();

private:
    friend Behaviour;
    friend Node;

    /// A behaviour's clock (`Behaviour::KeepClock`), among all the stage's, so that a walk winds the armed ones on
    /// without reading their behaviours. A free one tells the next free one.
    struct Clock {
        float time = 0;
        float period = 0;
        bool armed = false;
        std::uint32_t nextFree = Behaviour::NoClock;
    };
    /// A behaviour on a list, with its clock where the list is the updates'.
    struct Listed {
        Behaviour* behaviour;
        std::uint32_t clock;
    };

    std::uint32_t TakeClock();
    void GiveBackClock(std::uint32_t clock);
    Clock& ClockAt(std::uint32_t clock) { return _clocks[clock]; }

    void Enlist(Behaviour& behaviour);
    void FreeLater(Node& node) { _doomedNodes.push_back(&node); }
    void FreeLater(std::unique_ptr<Behaviour> behaviour) { _doomedBehaviours.push_back(std::move(behaviour)); }
    void Run(Behaviour::Phase phase, void (Behaviour::*step)());
    void StartNewcomers();
    void FreeDoomed();

    Deps _deps;
    // Before the scenes, whose behaviours give their clocks back as they go.
    std::vector<Clock> _clocks;
    std::uint32_t _freeClock = Behaviour::NoClock;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Listed> _lists[Behaviour::PhaseCount];
    std::vector<Node*> _doomedNodes;
    std::vector<std::unique_ptr<Behaviour>> _doomedBehaviours;
    std::uint64_t _drawingPass = 1;
};

} // namespace vg
