#include "engine/scene/Stage.h"

#include "base/container/Scope.h"
#include "base/containers/SpareBlocks.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vg {

Stage::Stage(Deps deps) : _deps(deps) { CreateScene("App", deps.root); }
Stage::~Stage() = default;

Scene& Stage::CreateScene(std::string name, Scope& scope) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(*this, std::move(name), scope));
    OnSceneCreated.Emit();
    return scene;
}

std::uint32_t Stage::TakeClock() {
    if (_freeClock == Behaviour::NoClock) {
        _clocks.emplace_back();
        return static_cast<std::uint32_t>(_clocks.size() - 1);
    }
    const std::uint32_t clock = _freeClock;
    _freeClock = std::exchange(_clocks[clock], {}).nextFree;
    return clock;
}

void Stage::GiveBackClock(std::uint32_t clock) {
    _clocks[clock] = {.nextFree = _freeClock};
    _freeClock = clock;
}

void Stage::Enlist(Behaviour& behaviour) {
    for (int phase = 0; phase < Behaviour::PhaseCount; ++phase)
        if (behaviour._wants[phase] && !std::exchange(behaviour._listed[phase], true))
            _lists[phase].push_back({&behaviour, phase == Behaviour::Update ? behaviour._clock : Behaviour::NoClock});
}

void Stage::FixedUpdate() { Run(Behaviour::Fixed, &Behaviour::OnFixedUpdate); }
void Stage::Update() { Run(Behaviour::Update, &Behaviour::OnUpdate); }
void Stage::LateUpdate() { Run(Behaviour::Late, &Behaviour::OnLateUpdate); }

void Stage::StartNewcomers() {
    std::vector<Listed>& waiting = _lists[Behaviour::Start];
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Behaviour& behaviour = *waiting[i].behaviour;
        behaviour._listed[Behaviour::Start] = false;
        if (!behaviour._running) continue;
        behaviour.Decline(Behaviour::Start);
        behaviour.Call(&Behaviour::OnStart);
    }
    waiting.clear();
}

void Stage::Run(Behaviour::Phase phase, void (Behaviour::*step)()) {
    StartNewcomers();
    // One pass calls each and drops those that no longer run, so a long list is walked once. Those enlisted meanwhile
    // wait for the next frame.
    std::vector<Listed>& list = _lists[phase];
    const auto keeps = [phase](Behaviour& behaviour) {
        behaviour._listed[phase] = behaviour._running && behaviour._wants[phase];
        return behaviour._listed[phase];
    };
    // An armed clock that stays short of its period this frame moves on without its behaviour, which keeps its place.
    // The one that would reach it is disarmed, and its behaviour updates as ever.
    const float deltaTime = _deps.scheduler.DeltaTime();
    const auto windsOn = [&](std::uint32_t index) {
        if (index == Behaviour::NoClock) return false;
        Clock& clock = _clocks[index];
        if (!clock.armed) return false;
        const float time = clock.time + deltaTime;
        if (time >= clock.period) return clock.armed = false;
        clock.time = time;
        return true;
    };
    // The behaviours lie all over memory: each is asked for a few turns ahead of its own, unless its clock runs.
    constexpr std::size_t Ahead = 6;
    const auto askAhead = [&](const Listed& listed) {
        if (listed.clock == Behaviour::NoClock || !_clocks[listed.clock].armed) listed.behaviour->Prefetch();
    };
    std::size_t kept = 0;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < std::min(Ahead, count); ++i) askAhead(list[i]);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) askAhead(list[i + Ahead]);
        const Listed listed = list[i];
        if (windsOn(listed.clock)) {
            list[kept++] = listed;
            continue;
        }
        Behaviour& behaviour = *listed.behaviour;
        if (behaviour._running && !behaviour._wants[Behaviour::Start]) behaviour.Call(step);
        if (keeps(behaviour)) list[kept++] = listed;
    }
    for (std::size_t i = count; i < list.size(); ++i)
        if (keeps(*list[i].behaviour)) list[kept++] = list[i];
    list.resize(kept);
}

namespace {

// A scene that has gone, a battle above all, leaves much of the heap free: room for nodes, the pools' views, the
// world's records. The freed pages stay the process's until something reuses them, and the scene that follows seldom
// needs as much, while the graphics driver takes its pictures' memory from the system beside the heap. So they go back
// to the system at once, rather than add to what a later peak counts. The spare blocks that the scene's lists and
// tasks left behind go too: they lie all over the room the scene had, and each would keep its page in memory.
void GiveBackFreeMemory() {
    Node::GiveBackFreeRoom();
    SpareBlocks::GiveBackAll();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void Stage::EndFrame() {
    for (std::size_t i = _scenes.size(); i-- > 0;)
        if (_scenes[i]->GetScope().Tasks().IsEnded()) _scenes[i]->Unload();
    // A guard or a destructor may destroy further nodes, whose tasks must again go first.
    _deps.scheduler.EndFrame();
    while (!_doomedNodes.empty() || !_doomedBehaviours.empty()) {
        FreeDoomed();
        _deps.scheduler.EndFrame();
    }
    const bool sceneGone = std::erase_if(_scenes, [](const auto& scene) { return scene->IsUnloaded(); }) > 0;
    _deps.root.DestroyEndedChildren();
    if (sceneGone) GiveBackFreeMemory();
}

void Stage::FreeDoomed() {
    const std::vector<Node*> doomed = std::exchange(_doomedNodes, {});
    auto removed = std::exchange(_doomedBehaviours, {});

    // Each doomed node is cut from its parent, so that one inside another is visited and freed only once.
    std::vector<std::unique_ptr<Node>> detached;
    for (Node* node : doomed) {
        if (!node->_parent) continue; // A root goes with its scene.
        node->_parent->DropChild(*node);
        detached.emplace_back(node);
    }

    const auto sayGoodbye = [](Behaviour& behaviour) {
        if (behaviour._awake) RunLogged("SCENE", [&] { behaviour.OnDestroy(); });
    };
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (Behaviour* behaviour : std::vector(node._behaviours)) sayGoodbye(*behaviour);
        for (const Node* child : std::vector(node._children)) self(self, *child);
    };
    for (const auto& behaviour : removed) sayGoodbye(*behaviour);
    for (const Node* node : doomed) visit(visit, *node);

    for (auto& list : _lists) std::erase_if(list, [](const Listed& listed) { return listed.behaviour->IsEnded(); });
    removed.clear();
    for (auto& node : detached) node.reset();
}

void Stage::Shutdown() {
    _deps.root.End();
    EndFrame();
}

} // namespace vg
