/*
 * Acts as the player between battles by calling the game's services, all found through the root
 * scope. Victories bring in rewards, the improving methods turn them into worn gear, runes, hero
 * levels and evolutions, and the swaps then change one thing for a comparison. Nothing is
 * remembered here between calls: each method reads the current state from the services and
 * repositories, so the order of calls decides what there is to work with.
 */
#include "SteadyPlayer.h"

#include "base/container/Scope.h"
#include "base/math/Random.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/SheetDatabase.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/heroes/MetaProgressionService.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/ChoiceChestService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/runes/RuneMergeService.h"
#include "meta/services/runes/RuneService.h"
#include "shop/chests/RuneChestService.h"
#include "shop/chests/SupplyChests.h"

#include <algorithm>

namespace vg {
namespace {

bool IsChoiceChest(const Reward& reward) {
    using enum RewardKind;
    const auto kinds = {ChoiceChest, SgradeChoiceChest, RuneChoiceChest, PrimalRuneChoiceChest, HeroShardChoiceChest};
    return std::ranges::find(kinds, reward.kind) != kinds.end();
}

} // namespace

// The chapter needs a row in the item weights, since the row found is used at once.
void SteadyPlayer::TakeVictory(int chapter) {
    const auto& chapters = _root.Get<SheetDatabase>().itemWeights;
    const ItemWeight& row = *FindRow(chapters, &ItemWeight::chapter, chapter);
    std::vector<Reward> pay = _root.Get<ChestRewardService>().GenerateRewardList(row.chestTotalCount, row.chestTier);
    pay.insert(pay.end(), {Reward::Coin(row.win), Reward::Xp(row.xpReward)});
    _root.Get<RewardGrantService>().Grant(pay, RewardSource::Cheat);

    auto& player = _root.Get<PlayerDataRepo>();
    // Selected first, because the next call is given no chapter of its own.
    player.SetSelectedChapter(chapter);
    player.UpdateMaxPlayedLevel();
    player.LevelUp(chapters.back().chapter);
}

// What costs no coins comes first: milestones and chests bring in items, which are then merged and
// worn. Coins left after the heroes' training go to upgrades.
void SteadyPlayer::Improve() {
    ClaimMilestones();
    UseKeys();
    WearBestGear();
    WearBestRunes();
    TrainHeroes();
    // The list is built anew after each purchase, because buying changes both the coins and the
    // next prices. Of 300, 120 and 500 it buys the 120, then looks at what can still be paid.
    for (auto upgrades = AffordableUpgrades(); !upgrades.empty(); upgrades = AffordableUpgrades())
        std::ranges::min_element(upgrades, {}, &Upgrade::price)->buy();
}

void SteadyPlayer::FollowTours() {
    UseKeys();
    WearBestGear();
    auto& evolution = _root.Get<MetaProgressionService>();
    const EvolutionTrack track = evolution.BuildTrack();
    // Only the first cell is looked at, and only for its ordinary evolution, not the major one.
    // The check for an empty track has to come before front().
    if (!track.cells.empty() && track.cells.front().evolutionState == EvolutionState::Available &&
        track.cells.front().canAffordEvolution)
        evolution.OnUnlockRequested(MetaProgressionService::RequestFor(track, 0, false));
}

void SteadyPlayer::SwapWeapon(const std::string& itemId) {
    auto& gear = _root.Get<EquipmentDataRepo>();
    const EquipmentItemData* worn = EquipmentUtil::FindEquippedItem(
        gear.GetData().items, _root.Get<SheetDatabase>().equipments, EquipmentType::Weapon);
    // With no weapon worn, the new one is of Normal rarity. The worn rarity is read before AddItem
    // runs, as `worn` points into the list that is being added to.
    _root.Get<EquipmentService>().TryEquip(gear.AddItem(itemId, worn ? worn->Rarity : EquipmentRarity::Normal, 1));
}

void SteadyPlayer::SwapHero(const std::string& heroId) {
    auto& heroes = _root.Get<HeroService>();
    // Every hero is levelled down, not just the selected one, before the new hero is trained.
    // Selecting has to come before TrainHeroes, which levels only the selected hero.
    for (const Hero& hero : heroes.GetRoster()) heroes.TryLevelDown(hero.id);
    heroes.GrantHero(heroId);
    heroes.TrySelect(heroId);
    TrainHeroes();
}

void SteadyPlayer::ClaimMilestones() {
    auto& milestones = _root.Get<ChapterRewardsService>();
    // The window is built again for each claim, since its centre tells which milestone is next.
    // Choice chests among the rewards are opened on the spot.
    while (milestones.HasClaimableReward())
        for (const Reward& reward : milestones.Claim(milestones.BuildWindow()->center.milestoneId))
            if (IsChoiceChest(reward)) OpenChoiceChest(reward);
}

void SteadyPlayer::OpenChoiceChest(const Reward& chest) {
    auto& chests = _root.Get<ChoiceChestService>();
    const std::vector<Reward> choices = chests.BuildEligibleItems(chest);
    // The whole amount goes to a single random choice: a chest with an amount of 3 gives 3 of the
    // same item.
    chests.Open(chest, {_root.Get<Random>().Pick(choices).WithAmount(chest.amount)});
}

void SteadyPlayer::UseKeys() {
    const std::initializer_list<ChestService*> chests{
        &_root.Get<BasicSuppliesService>(), &_root.Get<BetterSuppliesService>(), &_root.Get<SGradeSuppliesService>(),
        &_root.Get<RuneChestService>()};
    // Goes through the chests in the order listed and empties the budget for one before the next.
    // Affordability is asked again before each opening, and a locked chest is passed over.
    for (ChestService* chest : chests)
        while (chest->IsUnlocked() && chest->CanAfford({})) chest->Open({});
}

void SteadyPlayer::WearBestGear() {
    _root.Get<EquipmentMergeService>().MergeAll();
    auto& gear = _root.Get<EquipmentService>();
    // Walks a copy, so equipping can't disturb the loop. Merging came first, so merged pieces take
    // part, and each piece is compared with what is worn by then, not with what was worn at the
    // start.
    for (const EquipmentItemData& piece : std::vector(_root.Get<EquipmentDataRepo>().GetData().items))
        if (!piece.IsEquipped && gear.IsBetterThanEquipped(piece)) gear.TryEquip(piece.ItemGuid);
}

void SteadyPlayer::WearBestRunes() {
    if (!_root.Get<RuneChestService>().IsUnlocked()) return;
    _root.Get<IRuneMergeService>().MergeAll();
    auto& runes = _root.Get<RuneService>();
    // Everything comes off first, so that runes worn earlier don't hold places that better ones
    // should get.
    for (const RuneItemData& rune : runes.GetEquippedRunes()) runes.TryUnequip(rune.RuneGuid);

    std::vector<RuneItemData> owned = _root.Get<RuneDataRepo>().GetData().items;
    // Highest rarity first, and equals keep the order in which they are stored, so the same save
    // leads to the same choice.
    std::ranges::stable_sort(owned, std::greater(), &RuneItemData::Rarity);
    for (const RuneItemData& rune : owned)
        if (std::ranges::count(runes.GetEquippedRunes(), rune.RuneId, &RuneItemData::RuneId) == 0)
            runes.TryEquip(rune.RuneGuid);
}

// Every hero is unlocked for the perks that all share, but only the selected one is levelled.
void SteadyPlayer::TrainHeroes() {
    auto& heroes = _root.Get<HeroService>();
    for (const Hero& hero : heroes.GetRoster()) {
        // Unlocking comes first, so a new hero can gain stars in the same pass.
        if (heroes.CanUnlock(hero.id)) heroes.TryUnlock(hero.id);
        while (heroes.CanUpgradeStar(hero.id)) heroes.TryUpgradeStar(hero.id);
        if (heroes.IsSelected(hero.id) && heroes.CanLevelUp(hero.id)) heroes.LevelUpToMax(hero.id);
    }
}

// The `buy` functions outlive the local track and the loop's items, so they hold a guid or a
// position by value and refer only to the services.
std::vector<SteadyPlayer::Upgrade> SteadyPlayer::AffordableUpgrades() {
    std::vector<Upgrade> upgrades;
    auto& gear = _root.Get<EquipmentService>();
    const auto& levels = _root.Get<SheetDatabase>().equipmentStats;
    for (const EquipmentItemData& piece : _root.Get<EquipmentDataRepo>().GetEquippedItems()) {
        if (!gear.CanItemLevelUp(piece)) continue;
        // The price is the cost in the row of the piece's present level, not of the level it will
        // reach.
        upgrades.push_back({EquipmentUtil::GetStatsForLevel(piece.Level, levels)->coinCost,
                            [&gear, guid = piece.ItemGuid] { gear.TryLevelUp(guid); }});
    }

    auto& evolution = _root.Get<MetaProgressionService>();
    const EvolutionTrack track = evolution.BuildTrack();
    // The position counts every cell, also those that offer nothing, because requests are made by
    // index into the track. The track is built again at the time of buying, so that the request
    // fits the state of that moment.
    for (int position = 0; const EvolutionCellData& cell : track.cells) {
        if (cell.evolutionState == EvolutionState::Available && cell.canAffordEvolution)
            upgrades.push_back({cell.cost, [&evolution, position] {
                                    evolution.OnUnlockRequested(
                                        MetaProgressionService::RequestFor(evolution.BuildTrack(), position, false));
                                }});
        // Checked apart from the ordinary evolution, so one cell can offer two upgrades, each with
        // its own price. The major cost is optional and read only once the state is Available.
        if (cell.majorUpgradeState == EvolutionMajorUpgradeState::Available && cell.canAffordMajorUpgrade)
            upgrades.push_back({*cell.majorCost, [&evolution, position] {
                                    evolution.OnUnlockRequested(
                                        MetaProgressionService::RequestFor(evolution.BuildTrack(), position, true));
                                }});
        ++position;
    }
    return upgrades;
}

} // namespace vg
