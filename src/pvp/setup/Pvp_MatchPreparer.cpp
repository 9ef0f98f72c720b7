/*
 * Builds a match's setup from its record in a fixed order. Both sides' powers and then their
 * fighters are worked out while the heroes' item lists are still as the record gave them, and only
 * then are the starting and granted items appended to those lists. Fighters, stats and heroes are
 * matched by their slot index throughout.
 */
#include "pvp/setup/Pvp_MatchPreparer.h"

#include "base/log/GameLogger.h"
#include "combat/common/HeroStartingSkills.h"
#include "config/remote/ArenaSettings.h"
#include "pvp/setup/Pvp_LoadoutDecorator.h"
#include "pvp/setup/Pvp_PowerCalculator.h"
#include "pvp/setup/Pvp_StatBuilder.h"

#include <tuple>

namespace vg {
namespace {

constexpr const char* Tag = "PVP";

} // namespace

PvpMatchSetup Pvp_MatchPreparer::Prepare(PvpMatchDto record, PvpMatchPowers* powers) const {
    // Has to come before the record is moved into the setup, since the parameter can't be relied
    // on after that.
    const PvpMatchPowers sidePowers = LogSidePowers(record);
    if (powers) *powers = sidePowers;
    PvpMatchSetup setup{.record = std::move(record)};
    // These refer to the setup's own record, so the items appended below are part of what is
    // returned.
    PvpSideDto& player = *setup.record.playerSide;
    PvpSideDto& opponent = *setup.record.opponentSide;
    setup.playerFighters = PrepareSide(player);
    setup.opponentFighters = PrepareSide(opponent);
    // Each kind of item reaches both sides before the next, the player's first each time.
    ExpandStarterSkills(player);
    ExpandStarterSkills(opponent);
    ExpandGrantedItems(player);
    ExpandGrantedItems(opponent);
    return setup;
}

void Pvp_MatchPreparer::ExpandStarterSkills(PvpSideDto& side) {
    for (PvpHeroDto& hero : side.heroes)
        if (const std::vector<std::string> starter = HeroStartingSkills::Get(hero.id); !starter.empty()) {
            // Appending keeps the order of record, starting and granted items: a hero with a,
            // starting skill b and granted c and d ends with a, b, c, d. Preparing the same record
            // again would append them a second time.
            hero.acquiredItemIds.insert(hero.acquiredItemIds.end(), starter.begin(), starter.end());
            GameLogger::Log(Tag, "[PvpContext] Starter-kit expansion: hero={0} +{1} item(s)", hero.id, starter.size());
        }
}

void Pvp_MatchPreparer::ExpandGrantedItems(PvpSideDto& side) const {
    // Built once, since it depends on the side's loadout alone and each hero gets the same list.
    const std::vector<std::string> granted = _deps.stats.BuildGrantedItems(*side.loadout);
    if (granted.empty()) return;
    for (PvpHeroDto& hero : side.heroes) {
        hero.acquiredItemIds.insert(hero.acquiredItemIds.end(), granted.begin(), granted.end());
        GameLogger::Log(Tag, "[PvpContext] Granted-items expansion: hero={0} +{1} item(s), total={2}", hero.id,
                        granted.size(), hero.acquiredItemIds.size());
    }
}

std::vector<PvpFighterLoadout> Pvp_MatchPreparer::PrepareSide(PvpSideDto& side) const {
    std::vector<PvpFighterStats> stats = _deps.stats.BuildSide(side, _deps.arena.slotDamageDivisors);
    // One loadout serves the whole side, as Decorate sets the fighting hero in its own copy.
    const Pvp_LoadoutDecorator decorator(_deps.decorator,
                                         _deps.stats.ToLoadout(side, nullptr, PvpRecordReader::Decorator));

    std::vector<PvpFighterLoadout> fighters;
    // Stops at the shorter of the two lists, so each fighter has both stats and a hero. The
    // effects are moved out, which leaves the stats used up after the loop.
    for (std::size_t slot = 0; slot < stats.size() && slot < side.heroes.size(); ++slot)
        fighters.push_back(decorator.Decorate(side.heroes[slot], std::move(stats[slot].effects)));
    return fighters;
}

PvpMatchPowers Pvp_MatchPreparer::LogSidePowers(const PvpMatchDto& record) const {
    PvpMatchPowers powers;
    // Each entry points at a side and at its field in the local result, so the assignment below
    // fills that result directly.
    for (const auto& [label, side, power] : {std::tuple{"PLAYER", &*record.playerSide, &powers.player},
                                             {"OPPONENT", &*record.opponentSide, &powers.opponent}}) {
        *power = Pvp_PowerCalculator::Calculate(*side, _deps.stats, &_deps.arena);
        GameLogger::Log(Tag, "[PvpContext] {0} power: combat={1:.0f} lineup={2:.0f}", label, power->combatPower,
                        power->lineupPower);
    }
    return powers;
}

} // namespace vg
