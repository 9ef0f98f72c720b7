/*
 * Defines one value type for payouts of each kind: a tag, an amount and detail fields whose
 * meaning depends on the tag. The factories set what their kind uses and leave the rest at fixed
 * values, which matters because RewardBatcher::Batch compares each field but the amount, and a
 * stray value would keep equal rewards apart. They check nothing, so an amount of zero or less is
 * stored as given.
 */
#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RewardKind.h"
#include "core/enums/RuneEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace vg {

/// The unit of every payout. The fields that a kind doesn't use are zero.
struct Reward {
    // The order of the fields counts: many factories fill them by position from the top, and the
    // named initialisers must follow the same order.
    RewardKind kind = RewardKind::Gem;
    int amount = 0; ///< Hours, for patrol coins.
    // Weapon is a default, not a "none": a gem reward carries it too, so read this only for kinds
    // that have a slot.
    EquipmentType equipmentType = EquipmentType::Weapon;
    std::string itemId = {}; ///< Of a piece of gear, a rune or a hero.
    // Gear and runes have separate rarities, and the factories for one leave the other at None.
    EquipmentRarity rarity = EquipmentRarity::None;
    int level = 0;
    RuneCategory runeCategory = RuneCategory::None;
    RuneRarity runeRarity = RuneRarity::None;

    // The other fields stay, so the copy still merges with the original in a batch.
    [[nodiscard]] Reward WithAmount(int newAmount) const;
    /// Things and chests are worth showing even with no amount; currencies are not.
    [[nodiscard]] bool IsValid() const;

    // From here to ArenaEntryTicket only the kind and amount are set, so two of a kind share a
    // batch key: Gem(5) and Gem(3) merge into Gem(8).
    static Reward Gem(int amount) { return {RewardKind::Gem, amount}; }
    static Reward Coin(int amount) { return {RewardKind::Coin, amount}; }
    static Reward PatrolCoin(int amount) { return {RewardKind::PatrolCoin, amount}; }
    static Reward Energy(int amount) { return {RewardKind::Energy, amount}; }
    static Reward Xp(int amount) { return {RewardKind::Xp, amount}; }
    static Reward BasicKey(int amount) { return {RewardKind::BasicKey, amount}; }
    static Reward BetterKey(int amount) { return {RewardKind::BetterKey, amount}; }
    static Reward SGradeKey(int amount) { return {RewardKind::SGradeKey, amount}; }
    static Reward RuneKey(int amount) { return {RewardKind::RuneKey, amount}; }
    // Holds no slot; DrawRandomRewards draws one for each scroll.
    static Reward RandomScroll(int amount) { return {RewardKind::RandomScroll, amount}; }
    static Reward Ribbon(int amount) { return {RewardKind::Ribbon, amount}; }
    static Reward RevivalCoin(int amount) { return {RewardKind::RevivalCoin, amount}; }
    static Reward EventPoint(int amount) { return {RewardKind::EventPoint, amount}; }
    static Reward EventDie(int amount) { return {RewardKind::EventDie, amount}; }
    static Reward EventMagicDie(int amount) { return {RewardKind::EventMagicDie, amount}; }
    static Reward EventFragment(int amount) { return {RewardKind::EventFragment, amount}; }
    static Reward PrimalEventFragment(int amount) { return {RewardKind::PrimalEventFragment, amount}; }
    static Reward EventForestPoint(int amount) { return {RewardKind::EventForestPoint, amount}; }
    static Reward EventForestCurrency(int amount) { return {RewardKind::EventForestCurrency, amount}; }
    static Reward EventMagicForestCurrency(int amount) { return {RewardKind::EventMagicForestCurrency, amount}; }
    static Reward EventWheelChip(int amount) { return {RewardKind::EventWheelChip, amount}; }
    // The hero stays open until DrawRandomRewards turns this into HeroShard rewards.
    static Reward RandomHeroShard(int amount) { return {RewardKind::RandomHeroShard, amount}; }
    static Reward HeroShardChoiceChest(int amount) { return {RewardKind::HeroShardChoiceChest, amount}; }
    static Reward HeroXp(int amount) { return {RewardKind::HeroXp, amount}; }
    static Reward ArenaCoupon(int amount) { return {RewardKind::ArenaCoupon, amount}; }
    static Reward ArenaEntryTicket(int amount) { return {RewardKind::ArenaEntryTicket, amount}; }

    // The slot is part of the batch key, so scrolls of different slots stay apart.
    static Reward Scroll(EquipmentType slot, int amount) { return {RewardKind::Scroll, amount, slot}; }
    static Reward HeroShard(std::string heroId, int amount) {
        return {.kind = RewardKind::HeroShard, .amount = amount, .itemId = std::move(heroId)};
    }

    static Reward Equipment(std::string itemId, EquipmentRarity rarity, int level, int amount) {
        // The empty braces set the slot to the enum's zero value, so the piece is known by its id,
        // not by `equipmentType`.
        return {RewardKind::Equipment, amount, {}, std::move(itemId), rarity, level};
    }
    // Slot and rarity are fixed, and the id stays empty until a draw picks the piece.
    static Reward RandomEquipment(EquipmentRarity rarity, EquipmentType slot, int amount) {
        return {RewardKind::RandomEquipment, amount, slot, {}, rarity};
    }
    // The slot is open too: the draw ignores `equipmentType` and picks a slot for each copy.
    static Reward RandomAnyEquipmentWithRarity(EquipmentRarity rarity, int amount) {
        return {.kind = RewardKind::RandomAnyEquipmentWithRarity, .amount = amount, .rarity = rarity};
    }
    static Reward RandomSgradeEquipment(EquipmentRarity rarity, int amount) {
        return {.kind = RewardKind::RandomSgradeEquipment, .amount = amount, .rarity = rarity};
    }
    // DrawRandomRewards hands a chest back as it is, without drawing its content.
    static Reward ChoiceChest(EquipmentRarity rarity, int amount) {
        return {.kind = RewardKind::ChoiceChest, .amount = amount, .rarity = rarity};
    }
    static Reward SgradeChoiceChest(EquipmentRarity rarity, int amount) {
        return {.kind = RewardKind::SgradeChoiceChest, .amount = amount, .rarity = rarity};
    }

    // The category stays None, so only the id and the rarity tell two runes apart in a batch.
    static Reward Rune(std::string runeId, RuneRarity rarity, int amount) {
        return {.kind = RewardKind::Rune, .amount = amount, .itemId = std::move(runeId), .runeRarity = rarity};
    }
    // The category holds for all copies. Iron or Primal below Rare can be stored here, but draws
    // nothing.
    static Reward RandomRune(RuneRarity rarity, RuneCategory category, int amount) {
        return {.kind = RewardKind::RandomRune, .amount = amount, .runeCategory = category, .runeRarity = rarity};
    }
    // The draw picks a category for each copy, never Primal.
    static Reward RandomAnyRune(RuneRarity rarity, int amount) {
        return {.kind = RewardKind::RandomAnyRune, .amount = amount, .runeRarity = rarity};
    }
    // Needs no category, as the draw takes Primal from the kind.
    static Reward RandomPrimalRune(RuneRarity rarity, int amount) {
        return {.kind = RewardKind::RandomPrimalRune, .amount = amount, .runeRarity = rarity};
    }
    static Reward RuneChoiceChest(RuneRarity rarity, int amount) {
        return {.kind = RewardKind::RuneChoiceChest, .amount = amount, .runeRarity = rarity};
    }
    static Reward PrimalRuneChoiceChest(RuneRarity rarity, int amount) {
        return {.kind = RewardKind::PrimalRuneChoiceChest, .amount = amount, .runeRarity = rarity};
    }
};

namespace RewardBatcher {
/// Merges the rewards that differ only in their amount, in the order of first appearance.
[[nodiscard]] std::vector<Reward> Batch(const std::vector<Reward>& rewards);
} // namespace RewardBatcher

/// Published for each reward of a grant, once the whole grant is credited.
struct ItemGrantedCommand {
    // Held by value, so the command doesn't depend on the lifetime of the granted list.
    Reward reward;
};

} // namespace vg
