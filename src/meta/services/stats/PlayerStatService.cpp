/*
 * Rates the player's loadout: the stats of the selected hero, that hero's power and the power of
 * the arena lineup. The member functions read the save afresh on each call and hand it to two
 * static functions, which do the arithmetic on the loadouts they are given and so can also rate
 * one that isn't saved.
 */
#include "meta/services/stats/PlayerStatService.h"

#include "base/math/Math.h"
#include "config/remote/RemoteConfig.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "meta/model/loadout/SavedLoadout.h"

#include <algorithm>

namespace vg {
namespace {

std::int64_t RoundPower(double power) { return SaturatingCast<std::int64_t>(std::nearbyint(power)); }

} // namespace

PlayerStats PlayerStatService::GetPlayerStats() const { return _deps.rules.Stats(_deps.saved.Read()); }

std::int64_t PlayerStatService::CombatPowerOf(const Loadout& loadout, const Loadout& skills,
                                              const LoadoutRules& rules) {
    return RoundPower(ComputeCpFormula(rules.Stats(loadout), 1, rules.Factors(skills)));
}

std::int64_t PlayerStatService::GetCombatPower() const {
    return CombatPowerOf(_deps.saved.Read(), _deps.saved.ReadSkills(), _deps.rules);
}

std::int64_t PlayerStatService::GetLineupPower() const { return GetLineupPower(_deps.lineup.GetLineupHeroIds()); }

std::int64_t PlayerStatService::GetLineupPower(std::span<const std::string> lineupHeroIds) const {
    return LineupPowerOf(_deps.saved.Read(), _deps.saved.ReadSkills(), lineupHeroIds, _deps.rules,
                         _deps.remoteConfig.pvpArenaConfig);
}

// Both loadouts come by value because the loop writes each hero of the lineup into them.
std::int64_t PlayerStatService::LineupPowerOf(Loadout loadout, Loadout skills,
                                              std::span<const std::string> lineupHeroIds, const LoadoutRules& rules,
                                              const PvpArenaConfig& arena) {
    // Taken once, before the loop replaces the hero, so the whole lineup shares the revive count
    // of the skills as passed in.
    const float healthFactor = LineupPower::GetReviveHpFactor(&arena, rules.GetSanctuaryReviveCount(skills));
    double power = 0;
    for (std::size_t place = 0; place < lineupHeroIds.size(); ++place) {
        const HeroData* hero = HeroUtil::FindOwnedHero(loadout.ownedHeroes, lineupHeroIds[place]);
        // A hero who isn't owned adds nothing but still uses up the place: in a lineup of three
        // with the second missing, the third is still rated at place 2.
        if (!hero) continue;
        // Stats come from one copy and factors from the other, so both must hold the same hero.
        loadout.hero = skills.hero = *hero;
        PlayerStats stats = rules.Stats(loadout);
        stats.totalHealth = RoundToInt(healthFactor * static_cast<float>(stats.totalHealth));
        power +=
            ComputeCpFormula(stats, LineupPower::GetStatMultiplier(arena.slotDamageDivisors, static_cast<int>(place)),
                             rules.Factors(skills));
    }
    // Rounded once, after the sum, so that the heroes' fractions aren't lost one by one.
    return RoundPower(power);
}

} // namespace vg
