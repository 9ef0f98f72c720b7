#include "tests/pvp/support/PvpFixture.h"

#include "base/files/AssetFiles.h"
#include "base/signals/Router.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/loading/DesignerAsset.h"
#include "config/remote/RemoteConfig.h"
#include "config/tuning/LevelConfigSo.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "pvp/scene/PvpLookSystems.h"
#include "pvp/sim/PvpSystemTable.h"
#include "pvp/sim/PvpSystems.h"
#include "pvp/sim/Pvp_MatchLoader.h"

namespace vg {

PvpFixture::PvpFixture() {
    Boot();
    // As the game plays it.
    arena = Get<RemoteConfig>().pvpArenaConfig;
    mode = LoadDesignerAsset<PvpModeConfig>(Get<AssetFiles>(), "PvpModeConfig");
}

PvpMatchDto PvpFixture::LoadRecord(const std::string& file) {
    const Pvp_MatchLoader loader(Tables(), Get<AssetFiles>(), file.empty() ? "config/pvp/pvp_test_match.json" : file,
                                 std::nullopt);
    std::optional<PvpMatchDto> record = loader.Load();
    if (!record) throw std::runtime_error("no such match record: " + file);
    return *record;
}

PvpMatch& PvpFixture::StartMatch(PvpMatchDto record, int workerThreads) {
    match.reset();
    elements.reset();
    world = std::make_unique<World>(World::UnreadRequests::Keep);
    views.world = world.get();
    workers = std::make_unique<Workers>(workerThreads);
    elements = std::make_unique<ElementalEffectApplier>(ElementalEffectApplier::Deps{*world});
    const LevelConfig& level = Get<LevelConfigSo>().level;
    // The looks' systems too, as in the scene: with no views they find nothing to show.
    const PvpSystemInputs inputs{
        .views = views,
        .elements = *elements,
        .router = Get<Router>(),
        .gameplay = level.gameplayConfig,
        .orbitals = level.orbitalConfig,
        .player = level.playerConfig,
        .mode = mode,
        .addLooks = [this](PvpSystems& systems) { AddPvpLookSystems(systems, views, *workers); }};
    statBuilder = std::make_unique<Pvp_StatBuilder>(Pvp_StatBuilder::Deps{
        Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    match = std::make_unique<PvpMatch>(PvpMatch::Deps{*world, Tables(), *statBuilder, Get<LoadoutDecorator>(), mode,
                                                      arena, level.playerConfig, level.gameplayConfig, results},
                                       inputs, std::move(record));
    match->Start(presenter);
    return *match;
}

void PvpFixture::PlayToEnd(PvpMatch& played, float frameTime, int maxFrames) {
    for (int frame = 0; frame < maxFrames && played.Phase() != Pvp_FlowPhase::Ended; ++frame) {
        switch (played.Phase()) {
        case Pvp_FlowPhase::MatchIntro: played.BeginRound(); break;
        case Pvp_FlowPhase::RoundTransition:
            played.RespawnRound();
            played.BeginRound();
            break;
        default: break;
        }
        if (presenter.deathFramesLeft > 0) --presenter.deathFramesLeft;
        played.Frame(frameTime * played.TimeScale());
        played.LateFrame(frameTime);
    }
}

} // namespace vg
