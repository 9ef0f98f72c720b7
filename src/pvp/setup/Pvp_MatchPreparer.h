#pragma once

#include "data/pvp/PvpMatchDto.h"
#include "pvp/setup/Pvp_PowerCalculator.h"
#include "pvp/sim/PvpMatchSetup.h"

namespace vg {

class LoadoutDecorator;
class Pvp_StatBuilder;
struct PvpArenaConfig;

/// Turns a match record into what the match steps from: it reads the tables and the loadout rules once, so that the
/// steps need neither. It draws nothing; the match's generator starts with the first round.
class Pvp_MatchPreparer final {
public:
    struct Deps {
        const Pvp_StatBuilder& stats;
        const LoadoutDecorator& decorator;
        const PvpArenaConfig& arena;
    };
    explicit Pvp_MatchPreparer(Deps deps) : _deps(deps) {}

    /// The record must have both sides, each with a loadout, as the match loader gives them. Both sides' powers, which
    /// only the screens show, are logged and written to `powers` when it is given.
    [[nodiscard]] PvpMatchSetup Prepare(PvpMatchDto record, PvpMatchPowers* powers = nullptr) const;

private:
    std::vector<PvpFighterLoadout> PrepareSide(PvpSideDto& side) const;
    /// The heroes' own starting skills, then what the side's gear and runes give every hero, after the record's items.
    static void ExpandStarterSkills(PvpSideDto& side);
    void ExpandGrantedItems(PvpSideDto& side) const;
    PvpMatchPowers LogSidePowers(const PvpMatchDto& record) const;

    Deps _deps;
};

} // namespace vg
