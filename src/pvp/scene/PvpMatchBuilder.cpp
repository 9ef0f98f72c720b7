/*
 * Turns a match record into a PvpMatch: it wraps the damage number renderer, gathers what the
 * systems are made from, and runs the record through a preparer made for this one call. The looks
 * go in as a callback that holds a reference to the view spawner.
 */
#include "pvp/scene/PvpMatchBuilder.h"

#include "combat/views/IViewSpawner.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/scene/PvpLookSystems.h"
#include "pvp/scene/Pvp_DamageNumbers.h"
#include "pvp/setup/Pvp_MatchPreparer.h"
#include "pvp/sim/PvpMatch.h"
#include "pvp/sim/PvpSystemTable.h"

namespace vg {

PvpMatchBuilder::PvpMatchBuilder(Deps deps) : _deps(deps) {}

// Defined here because the header only declares Pvp_DamageNumbers, and unique_ptr needs the whole
// type to delete it.
PvpMatchBuilder::~PvpMatchBuilder() = default;

std::unique_ptr<PvpMatch> PvpMatchBuilder::Build(PvpMatchDto record) {
    // Replaces the wrapper of an earlier call, so one builder serves one match at a time.
    _damageNumbers = std::make_unique<Pvp_DamageNumbers>(_deps.damageNumbers);
    const PvpSystemInputs inputs{
        .views = _deps.views,
        .elements = _deps.elements,
        .router = _deps.router,
        .clock = _deps.clock,
        .gameplay = _deps.gameplay,
        .orbitals = _deps.orbitals,
        .player = _deps.player,
        .mode = _deps.mode,
        .addLooks = [&views = _deps.views](PvpSystems& systems) { AddPvpLookSystems(systems, views); },
        .damageNumbers = _damageNumbers.get()};
    const PvpArenaConfig& arena = _deps.remote.pvpArenaConfig;
    const Pvp_MatchPreparer preparer({_deps.stats, _deps.decorator, arena});
    return std::make_unique<PvpMatch>(
        PvpMatch::Deps{_deps.world, _deps.tables.items, _deps.mode, arena, _deps.player, _deps.gameplay, _deps.results},
        inputs, preparer.Prepare(std::move(record)));
}

} // namespace vg
