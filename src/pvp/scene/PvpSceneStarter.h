#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Handler.h"
#include "base/tasks/Task.h"

#include <memory>

namespace vg {

class IPvpResultSubmitter;
class PvpArenaStage;
class PvpForfeits;
class PvpMatch;
class PvpMatchBuilder;
class PvpRecordSource;
class Router;
class Scene;
class SceneTransitionController;
class Scheduler;
class TaskScope;
struct SheetDatabase;

/// Opens the match when the scene starts: it takes the record, lays out the arena and the HUD, builds the match and
/// hands over to the match's context. A record that can't be read counts as a forfeit, and the menu comes back.
class PvpSceneStarter final : public IStartable {
public:
    struct Deps {
        Scene& scene;
        const SheetDatabase& tables;
        Factory<PvpRecordSource> records;
        Factory<PvpArenaStage> stage;
        Factory<PvpMatchBuilder> builder;
        Router& router;
        Scheduler& scheduler;
        TaskScope& tasks;
        const SceneTransitionController& transitions;
        IPvpResultSubmitter& results;
        PvpForfeits& forfeits;
    };
    explicit PvpSceneStarter(Deps deps);
    ~PvpSceneStarter() override;

    void Start() override;
    /// Null when there was nothing to play.
    [[nodiscard]] PvpMatch* Match() const { return _match.get(); }

private:
    /// A scene that is still opening can't be left yet.
    Task<> LeaveWhenOpen();

    Deps _deps;
    std::unique_ptr<PvpMatchBuilder> _builder;
    std::unique_ptr<PvpMatch> _match;
};

} // namespace vg
