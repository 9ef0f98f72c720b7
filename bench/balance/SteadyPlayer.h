#pragma once

#include "meta/model/rewards/Reward.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

class Scope;

/// What a sensible player does between battles, through the game's own services. Gems are never spent, and there are
/// no adverts, patrols or quests, so a real player is always somewhat ahead of this one.
class SteadyPlayer final {
public:
    explicit SteadyPlayer(Scope& root) : _root(root) {}

    /// Credits what a victory pays, without the battle.
    void TakeVictory(int chapter);
    /// Claims milestones, opens chests, merges, wears the best, and spends coins on the cheapest upgrade first.
    void Improve();
    /// Only what the tours have a player do, who then never upgrades: the first evolution, the chests that keys open,
    /// and the best gear worn.
    void FollowTours();
    /// Changes the weapon for another kind of the same rarity, to compare the two.
    void SwapWeapon(const std::string& itemId);
    /// Likewise: the new hero gets the scrolls of the old one.
    void SwapHero(const std::string& heroId);

private:
    struct Upgrade {
        int price = 0;
        std::function<void()> buy;
    };

    void ClaimMilestones();
    void OpenChoiceChest(const Reward& chest);
    void UseKeys();
    void WearBestGear();
    void WearBestRunes();
    void TrainHeroes();
    std::vector<Upgrade> AffordableUpgrades();

    Scope& _root;
};

} // namespace vg
