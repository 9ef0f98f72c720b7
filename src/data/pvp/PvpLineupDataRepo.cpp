/*
 * Edits the saved lineup hero by hero, where order counts because the first place is the leader's.
 */
#include "data/pvp/PvpLineupDataRepo.h"

#include <algorithm>

namespace vg {

void PvpLineupDataRepo::AddLineupHero(std::string heroId) {
    _runtimeData.lineupHeroIds.push_back(std::move(heroId));
    Commit();
}

bool PvpLineupDataRepo::RemoveLineupHero(std::string_view heroId) {
    auto& lineup = _runtimeData.lineupHeroIds;
    const auto hero = std::ranges::find(lineup, heroId);
    if (hero == lineup.end()) return false;
    // Those behind move up, so removing the leader makes the second hero leader.
    lineup.erase(hero);
    Commit();
    return true;
}

void PvpLineupDataRepo::SetLineupHero(int index, std::string heroId) {
    // A negative index becomes a huge unsigned one, so `at` throws for it too.
    Store(_runtimeData.lineupHeroIds.at(index), std::move(heroId));
}

void PvpLineupDataRepo::SwapLineupHeroes(int indexA, int indexB) {
    std::swap(_runtimeData.lineupHeroIds.at(indexA), _runtimeData.lineupHeroIds.at(indexB));
    Commit();
}

} // namespace vg
