#include "pvp/scene/PvpSceneStarter.h"

#include "base/log/GameLogger.h"
#include "base/math/Rect.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/presentation/world/BackgroundManager.h"
#include "combat/views/IViewSpawner.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/scene/PvpContext.h"
#include "pvp/scene/PvpForfeits.h"
#include "pvp/scene/PvpLookSystems.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/scene/Pvp_CameraFitter.h"
#include "pvp/scene/Pvp_DamageNumbers.h"
#include "pvp/scene/Pvp_MatchHudController.h"
#include "pvp/setup/Pvp_MatchLoader.h"
#include "pvp/setup/Pvp_MatchPreparer.h"
#include "pvp/sim/PvpMatch.h"
#include "pvp/sim/PvpSystemTable.h"

namespace vg {
namespace {

constexpr const char* ShippedRecord = "config/pvp/pvp_test_match.json";
/// The HUD's top strip takes the top of the canvas down to here, as a fraction of its height.
constexpr float BelowTopStrip = 0.86f;

} // namespace

PvpSceneStarter::PvpSceneStarter(Deps deps) : _deps(deps) {}

PvpSceneStarter::~PvpSceneStarter() = default;

void PvpSceneStarter::Start() {
    std::optional<std::string> pending = _deps.pending.TakePendingMatchJson();
    std::string file = ShippedRecord;
    if (_deps.request.fileName) {
        file = *std::exchange(_deps.request.fileName, std::nullopt);
        pending.reset();
    }
    std::optional<PvpMatchDto> record = Pvp_MatchLoader(_deps.tables, _deps.files, file, pending).Load();
    if (!record) {
        // Nothing can be played: the match counts as lost, and the player goes back.
        GameLogger::LogWarning("PVP", "[PvpContext] No match to play; it is reported as a forfeit");
        _deps.forfeits.Forfeit();
        _deps.tasks.Spawn(LeaveWhenOpen());
        return;
    }
    if (const auto seed = std::exchange(_deps.request.seed, std::nullopt)) record->seed = *seed;

    const PvpModeConfig& mode = _deps.mode;
    Node& root = _deps.scene.Root();
    const Vec2 halfSize{mode.arenaHalfWidth, mode.arenaHalfHeight};
    root.Instantiate("battle/background")
        .Add<BackgroundManager>()
        .Initialize(mode.backgroundImageId, mode.backgroundLevelType, Rect{-halfSize, halfSize});
    _deps.camera.GetNode().Add<Pvp_CameraFitter>(_deps.camera, _deps.flow, BelowTopStrip).Fit(halfSize);
    auto& hud = root.Instantiate("pvp/hud").Add<Pvp_MatchHudController>(_deps.flow, _deps.camera);

    _damageNumbers = std::make_unique<Pvp_DamageNumbers>(_deps.damageNumbers);
    const PvpSystemInputs inputs{.views = _deps.views,
                                 .elements = _deps.elements,
                                 .router = _deps.router,
                                 .gameplay = _deps.gameplay,
                                 .orbitals = _deps.orbitals,
                                 .player = _deps.player,
                                 .mode = mode,
                                 .addLooks = [&views = _deps.views, &workers = _deps.workers](
                                                 PvpSystems& systems) { AddPvpLookSystems(systems, views, workers); },
                                 .damageNumbers = _damageNumbers.get()};
    const PvpArenaConfig& arena = _deps.remote.pvpArenaConfig;
    const Pvp_MatchPreparer preparer({_deps.stats, _deps.decorator, arena});
    PvpMatchPowers powers;
    _match = std::make_unique<PvpMatch>(
        PvpMatch::Deps{_deps.world, _deps.tables.items, mode, arena, _deps.player, _deps.gameplay, _deps.results},
        inputs, preparer.Prepare(std::move(*record), &powers));
    auto& context = root.Instantiate("pvp/context")
                        .Add<PvpContext>(PvpContext::Parts{*_match, hud, _deps.results, _deps.forfeits, _deps.tables,
                                                           _deps.scheduler, _deps.router});
    _match->Start(context);
    context.Begin(powers);
}

Task<> PvpSceneStarter::LeaveWhenOpen() {
    while (_deps.transitions.IsTransitioning()) co_await _deps.scheduler.NextFrame();
    _deps.router.Publish(SceneUnloadTransitionCommand{SceneIndex::Pvp});
}

} // namespace vg
