/*
 * Finds the counter for a chest by its kind and rarity in two constant tables, one for gear and
 * one for runes, while hero shard chests have a single counter outside them. The lookups give a
 * pointer to a member of ChoiceChestData, or null when no row matches. The helpers that count, add
 * and remove check for null before they apply it to the record.
 */
#include "data/player/ChoiceChestDataRepo.h"

#include <algorithm>

namespace vg {
namespace {

using Chests = ChoiceChestData;

template <class Rarity> struct Shelf {
    RewardKind kind;
    Rarity rarity;
    // Names a field rather than an address, so the tables can be constexpr and hold no tie to one
    // record.
    int Chests::* counter;
};

// The S-grade rows start at Epic, so an S-grade Rare chest has no counter: its count is 0 and
// removing it fails.
constexpr Shelf<EquipmentRarity> GearShelves[] = {
    {RewardKind::ChoiceChest, EquipmentRarity::Normal, &Chests::normalChests},
    {RewardKind::ChoiceChest, EquipmentRarity::Good, &Chests::goodChests},
    {RewardKind::ChoiceChest, EquipmentRarity::Rare, &Chests::rareChests},
    {RewardKind::ChoiceChest, EquipmentRarity::Epic, &Chests::epicChests},
    {RewardKind::ChoiceChest, EquipmentRarity::Legendary, &Chests::legendaryChests},
    {RewardKind::ChoiceChest, EquipmentRarity::Mythic, &Chests::mythicChests},
    {RewardKind::SgradeChoiceChest, EquipmentRarity::Epic, &Chests::epicSgradeChests},
    {RewardKind::SgradeChoiceChest, EquipmentRarity::Legendary, &Chests::legendarySgradeChests},
    {RewardKind::SgradeChoiceChest, EquipmentRarity::Mythic, &Chests::mythicSgradeChests},
};

constexpr Shelf<RuneRarity> RuneShelves[] = {
    {RewardKind::RuneChoiceChest, RuneRarity::Normal, &Chests::normalRuneChests},
    {RewardKind::RuneChoiceChest, RuneRarity::Good, &Chests::goodRuneChests},
    {RewardKind::RuneChoiceChest, RuneRarity::Rare, &Chests::rareRuneChests},
    {RewardKind::RuneChoiceChest, RuneRarity::Epic, &Chests::epicRuneChests},
    {RewardKind::RuneChoiceChest, RuneRarity::Legendary, &Chests::legendaryRuneChests},
    {RewardKind::RuneChoiceChest, RuneRarity::Mythic, &Chests::mythicRuneChests},
    {RewardKind::PrimalRuneChoiceChest, RuneRarity::Normal, &Chests::normalPrimalRuneChests},
    {RewardKind::PrimalRuneChoiceChest, RuneRarity::Good, &Chests::goodPrimalRuneChests},
    {RewardKind::PrimalRuneChoiceChest, RuneRarity::Rare, &Chests::rarePrimalRuneChests},
    {RewardKind::PrimalRuneChoiceChest, RuneRarity::Epic, &Chests::epicPrimalRuneChests},
    {RewardKind::PrimalRuneChoiceChest, RuneRarity::Legendary, &Chests::legendaryPrimalRuneChests},
    {RewardKind::PrimalRuneChoiceChest, RuneRarity::Mythic, &Chests::mythicPrimalRuneChests},
};

// Both values must match: SgradeChoiceChest with Epic passes over the ChoiceChest row for Epic and
// gives epicSgradeChests.
int Chests::* FindCounter(const auto& shelves, RewardKind kind, auto rarity) {
    for (const auto& shelf : shelves)
        if (shelf.kind == kind && shelf.rarity == rarity) return shelf.counter;
    return nullptr;
}

} // namespace

bool ChoiceChestDataRepo::HasAny() const {
    const auto isStocked = [this](const auto& shelf) { return CountOf(shelf.counter) > 0; };
    // A new row in either table is counted here without a change; the hero counter has no row and
    // needs its own test.
    return std::ranges::any_of(GearShelves, isStocked) || std::ranges::any_of(RuneShelves, isStocked) ||
           _runtimeData.normalHeroShardChests > 0;
}

ChoiceChestDataRepo::Counter ChoiceChestDataRepo::Find(RewardKind kind, EquipmentRarity rarity) {
    return FindCounter(GearShelves, kind, rarity);
}

ChoiceChestDataRepo::Counter ChoiceChestDataRepo::Find(RewardKind kind, RuneRarity rarity) {
    return FindCounter(RuneShelves, kind, rarity);
}

ChoiceChestDataRepo::Counter ChoiceChestDataRepo::FindHero(RewardKind kind) {
    return kind == RewardKind::HeroShardChoiceChest ? &Chests::normalHeroShardChests : nullptr;
}

void ChoiceChestDataRepo::AddTo(Counter counter, int amount) {
    if (counter)
        Increase(_runtimeData.*counter, amount);
    else
        Commit();
}

} // namespace vg
