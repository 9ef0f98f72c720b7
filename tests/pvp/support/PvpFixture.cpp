/*
 * Takes a fight from a record file to a running match for the tests built on this fixture.
 * LoadRecord reads the record, Prepare turns it into a setup, and StartMatch builds a world, an
 * effect applier and a match around that setup and starts it. The members `mode` and `arena` are
 * filled once by the constructor and read again by Prepare, Tuning and StartMatch, so a test that
 * changes them must do so before the call that is to see the change. PlayToEnd then drives the
 * match with the same presenter that StartMatch gave it.
 */
#include "tests/pvp/support/PvpFixture.h"

#include "base/files/AssetFiles.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/loading/DesignerAsset.h"
#include "config/remote/RemoteConfig.h"
#include "config/tuning/LevelConfigSo.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "pvp/scene/PvpLookSystems.h"
#include "pvp/setup/Pvp_MatchLoader.h"
#include "pvp/setup/Pvp_MatchPreparer.h"
#include "pvp/sim/PvpSystemTable.h"
#include "pvp/sim/PvpSystems.h"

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
    // An empty optional ends the test here with the file's name, before anything reads through it.
    if (!record) throw std::runtime_error("no such match record: " + file);
    return *record;
}

PvpMatchSetup PvpFixture::Prepare(PvpMatchDto record) {
    // Each call replaces the builder of the call before.
    statBuilder = std::make_unique<Pvp_StatBuilder>(Pvp_StatBuilder::Deps{
        Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    return Pvp_MatchPreparer({*statBuilder, Get<LoadoutDecorator>(), arena}).Prepare(std::move(record));
}

// Only what the match reads of the arena's settings and of the items: a text or a reward changes no recorded fight.
PvpRulesTuning PvpFixture::Tuning() {
    const LevelConfig& level = Get<LevelConfigSo>().level;
    PvpRulesTuning tuning{
        .mode = mode, .player = level.playerConfig, .gameplay = level.gameplayConfig, .orbitals = level.orbitalConfig};
    // A setting not copied here keeps its default in the tuning. When the rules begin to read
    // another one, it has to be added, and the same goes for the fields of an item below.
    tuning.arena.itemGrantPerRound = arena.itemGrantPerRound;
    tuning.arena.roundDuration = arena.roundDuration;
    tuning.arena.slotFirstCastCooldowns = arena.slotFirstCastCooldowns;
    for (const Item& item : Tables().items)
        tuning.items.push_back({.id = item.id,
                                .quality = item.quality,
                                .type = item.type,
                                .blocks = item.blocks,
                                .requires_ = item.requires_,
                                .implemented = item.implemented,
                                .availableInPvp = item.availableInPvp,
                                .statEffects = item.statEffects,
                                .bullets = item.bullets,
                                .bulletElement = item.bulletElement,
                                .enhancedElement = item.enhancedElement,
                                .orbitalCount = item.orbitalCount,
                                .orbit = item.orbit,
                                .orbitalEffect = item.orbitalEffect,
                                .bulletLook = item.bulletLook});
    return tuning;
}

PvpMatch& PvpFixture::StartMatch(PvpMatchDto record) { return StartMatch(Prepare(std::move(record))); }

// Can be called again within a test: each call drops the match before it, so a reference returned
// earlier is dead from then on. The presenter stays the same, and its count of rounds goes on from
// the last match.
PvpMatch& PvpFixture::StartMatch(PvpMatchSetup setup) {
    // The match was built on the applier and the world, and the applier on the world, so they go
    // in that order before the world is replaced.
    match.reset();
    elements.reset();
    world = std::make_unique<World>(World::UnreadRequests::Keep);
    // The spawner holds a bare pointer and gives back empty entities while it is null, so it has
    // to follow each new world before the match starts.
    views.world = world.get();
    elements = std::make_unique<ElementalEffectApplier>(ElementalEffectApplier::Deps{*world});
    const LevelConfig& level = Get<LevelConfigSo>().level;
    // The looks' systems too, as in the scene: with no views they find nothing to show.
    const PvpSystemInputs inputs{.views = views,
                                 .elements = *elements,
                                 .router = Get<Router>(),
                                 .clock = Get<Scheduler>(),
                                 .gameplay = level.gameplayConfig,
                                 .orbitals = level.orbitalConfig,
                                 .player = level.playerConfig,
                                 .mode = mode,
                                 .addLooks = [this](PvpSystems& systems) { AddPvpLookSystems(systems, views); }};
    match = std::make_unique<PvpMatch>(
        PvpMatch::Deps{*world, Tables().items, mode, arena, level.playerConfig, level.gameplayConfig, results}, inputs,
        std::move(setup));
    match->Start(presenter);
    return *match;
}

// Stops without a failure when `maxFrames` runs out, so a test that needs the end should check the
// phase. The match must be one from StartMatch, because the frames of a death are counted down on
// this fixture's presenter.
void PvpFixture::PlayToEnd(PvpMatch& played, float frameTime, int maxFrames) {
    PlayFrames(played, presenter, [frameTime](PvpMatch&, int) { return frameTime; }, maxFrames);
}

} // namespace vg
