/*
 * Numbers the reward kinds by position and describes them to Boost.Describe, so that code can go
 * between a kind and its name.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Everything that a player can be given. The numbers are stored and compared: only ever append.
enum class RewardKind {
    // There is no None here: a value-initialised RewardKind is 0, which is a real Gem reward.
    Gem,
    Coin,
    PatrolCoin,
    Energy,
    Xp,
    // The four keys, 5 to 8, run in the order of KeyType, so RuneKey is 5 + 3 = 8.
    BasicKey,
    BetterKey,
    SGradeKey,
    RuneKey,
    Scroll,
    Equipment,
    RandomEquipment,
    RandomAnyEquipmentWithRarity,
    RandomSgradeEquipment,
    RandomScroll,
    Ribbon,
    RevivalCoin,
    ChoiceChest,
    SgradeChoiceChest,
    EventPoint,
    EventDie,
    EventMagicDie,
    EventFragment,
    PrimalEventFragment,
    EventForestPoint,
    EventForestCurrency,
    EventMagicForestCurrency,
    EventWheelChip,
    Rune,
    RandomRune,
    RandomAnyRune,
    RandomPrimalRune,
    RuneChoiceChest,
    PrimalRuneChoiceChest,
    HeroShard,
    RandomHeroShard,
    HeroShardChoiceChest,
    HeroXp,
    ArenaCoupon,
    ArenaEntryTicket
};
// The macro takes each value from the enum, so the order here affects only iteration. A misspelt
// name fails to compile, while a forgotten one is silently absent from the description.
BOOST_DESCRIBE_ENUM(RewardKind, Gem, Coin, PatrolCoin, Energy, Xp, BasicKey, BetterKey, SGradeKey, RuneKey, Scroll,
                    Equipment, RandomEquipment, RandomAnyEquipmentWithRarity, RandomSgradeEquipment, RandomScroll,
                    Ribbon, RevivalCoin, ChoiceChest, SgradeChoiceChest, EventPoint, EventDie, EventMagicDie,
                    EventFragment, PrimalEventFragment, EventForestPoint, EventForestCurrency, EventMagicForestCurrency,
                    EventWheelChip, Rune, RandomRune, RandomAnyRune, RandomPrimalRune, RuneChoiceChest,
                    PrimalRuneChoiceChest, HeroShard, RandomHeroShard, HeroShardChoiceChest, HeroXp, ArenaCoupon,
                    ArenaEntryTicket)

} // namespace vg
