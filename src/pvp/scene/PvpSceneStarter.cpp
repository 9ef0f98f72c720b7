/*
 * Wires the match together when the scene starts: record, stage and HUD, builder, match, and last
 * the context node that presents it. Without a record it spawns a task that leaves the scene
 * instead, and no match is made.
 */
#include "pvp/scene/PvpSceneStarter.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "pvp/scene/PvpArenaStage.h"
#include "pvp/scene/PvpContext.h"
#include "pvp/scene/PvpForfeits.h"
#include "pvp/scene/PvpMatchBuilder.h"
#include "pvp/scene/PvpRecordSource.h"
#include "pvp/sim/PvpMatch.h"

namespace vg {

PvpSceneStarter::PvpSceneStarter(Deps deps) : _deps(deps) {}

PvpSceneStarter::~PvpSceneStarter() = default;

void PvpSceneStarter::Start() {
    std::optional<PvpMatchDto> record = _deps.records.Create()->Take();
    if (!record) {
        // Nothing can be played: the match counts as lost, and the player goes back.
        GameLogger::LogWarning("PVP", "[PvpContext] No match to play; it is reported as a forfeit");
        _deps.forfeits.Forfeit();
        _deps.tasks.Spawn(LeaveWhenOpen());
        return;
    }
    Pvp_MatchHudController& hud = _deps.stage.Create()->Lay();
    // Kept in a member because the match uses its damage numbers. _match is declared after
    // _builder, so it is destroyed first.
    _builder = _deps.builder.Create();
    _match = _builder->Build(std::move(*record));
    auto& context = _deps.scene.Root()
                        .Instantiate("pvp/context")
                        .Add<PvpContext>(PvpContext::Parts{*_match, hud, _deps.results, _deps.forfeits, _deps.tables,
                                                           _deps.scheduler, _deps.router});
    // The match gets its presenter here and builds its first round, which Begin then shows.
    _match->Start(context);
    context.Begin();
}

// Looks once a frame, and leaves at once if no transition is running.
Task<> PvpSceneStarter::LeaveWhenOpen() {
    while (_deps.transitions.IsTransitioning()) co_await _deps.scheduler.NextFrame();
    _deps.router.Publish(SceneUnloadTransitionCommand{SceneIndex::Pvp});
}

} // namespace vg
