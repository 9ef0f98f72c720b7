/*
 * Describes the two arenas, a score race and a weekly league of line-ups, as data that other code
 * reads. Each arena has one config record that owns its lists by value: reward bands for both,
 * waves for the race, and shop items for the league. Reflection reaches the nested records through
 * the described fields of the config, and the ranges bound numbers and list lengths one field at a
 * time. Relations between fields, such as the order of two ranks or the matching lengths of two
 * lists, are left to the data.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"
#include "config/tables/WaveConfig.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// What a band of ranks is paid, both ends included.
struct RushArenaRewardEntry {
    // Ranks start at 1, so the initial 0 lies outside the range and a usable entry gives both
    // ends. From 4 to 10 covers seven ranks; a band with `from` above `to` covers none.
    int from = 0;
    int to = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(RushArenaRewardEntry, (), (from, to, rewards))
VG_DESCRIBE_RANGES(RushArenaRewardEntry, {"from", 1, ValueRanges::Ranks}, {"to", 1, ValueRanges::Ranks},
                   {"rewards", 0, ValueRanges::Entries})

/// The score race. Enemy health is A x damage ^ B of the player's stats, and enemy damage A x health + B.
struct RushArenaConfig {
    bool isFeatureActive = false;
    std::string configName;
    int unlockLevel = 0;
    std::string infoTitle = "Veilgate Rush";
    std::string infoText;
    // With 50 and 100 in the list, the first paid entry of the day costs 50 and each later one
    // 100. The range admits an empty list, which has no last price to repeat.
    std::vector<int> challengeGemCosts; ///< By paid entries today; the last repeats.
    int startLegendarySkills = 0;
    int startEpicSkills = 0;
    int startRareSkills = 0;
    int startBargains = 0;
    int bargainWeightRare = 0;
    int bargainWeightEpic = 0;
    int bargainWeightLegendary = 0;
    int skillWeightFine = 0;
    int skillWeightRare = 0;
    int skillWeightEpic = 0;
    int skillWeightLegendary = 0;
    // Health is a power curve: with A at 2 and B at 0.5, a damage stat of 100 gives 2 x 10 = 20. A
    // scales the result while B bends it, which is why B has the much tighter bound of 10. At the
    // initial A of 0 the result is 0.
    float chapterHPMultiplierPowerA = 0;
    float chapterHPMultiplierPowerB = 0;
    // Damage is a straight line: with A at 0.1 and B at 5, a health stat of 200 gives 20 + 5 = 25.
    // B is the floor that remains when health adds nothing.
    float chapterDMGMultiplierLinearA = 0;
    float chapterDMGMultiplierLinearB = 0;
    // 250 is a chance of one in four, and the upper bound of 1000 is certainty.
    int waveBargainAppearChance = 0; ///< Per mille.
    std::vector<WaveConfig> waveConfigs;
    std::vector<RushArenaRewardEntry> dailyRewards;
    std::vector<RushArenaRewardEntry> eventRewards;
};
// In the ranges below, a list may carry four numbers: the first two bound its length and the last
// two bound each element. `challengeGemCosts` may thus hold up to `ValueRanges::Entries` prices,
// each from 0 to `ValueRanges::Prices`.
BOOST_DESCRIBE_STRUCT(RushArenaConfig, (),
                      (isFeatureActive, configName, unlockLevel, infoTitle, infoText, challengeGemCosts,
                       startLegendarySkills, startEpicSkills, startRareSkills, startBargains, bargainWeightRare,
                       bargainWeightEpic, bargainWeightLegendary, skillWeightFine, skillWeightRare, skillWeightEpic,
                       skillWeightLegendary, chapterHPMultiplierPowerA, chapterHPMultiplierPowerB,
                       chapterDMGMultiplierLinearA, chapterDMGMultiplierLinearB, waveBargainAppearChance, waveConfigs,
                       dailyRewards, eventRewards))
VG_DESCRIBE_RANGES(RushArenaConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"challengeGemCosts", 0, ValueRanges::Entries, 0, ValueRanges::Prices},
                   {"startLegendarySkills", 0, 100}, {"startEpicSkills", 0, 100}, {"startRareSkills", 0, 100},
                   {"startBargains", 0, 100}, {"bargainWeightRare", 0, ValueRanges::Weights},
                   {"bargainWeightEpic", 0, ValueRanges::Weights}, {"bargainWeightLegendary", 0, ValueRanges::Weights},
                   {"skillWeightFine", 0, ValueRanges::Weights}, {"skillWeightRare", 0, ValueRanges::Weights},
                   {"skillWeightEpic", 0, ValueRanges::Weights}, {"skillWeightLegendary", 0, ValueRanges::Weights},
                   {"chapterHPMultiplierPowerA", 0, ValueRanges::Factor}, {"chapterHPMultiplierPowerB", 0, 10},
                   {"chapterDMGMultiplierLinearA", 0, ValueRanges::Factor},
                   {"chapterDMGMultiplierLinearB", 0, ValueRanges::Factor}, {"waveBargainAppearChance", 0, 1'000},
                   {"waveConfigs", 0, ValueRanges::Entries}, {"dailyRewards", 0, ValueRanges::Entries},
                   {"eventRewards", 0, ValueRanges::Entries})

struct PvpArenaRewardEntry {
    // League, board and rank band together say whom a row pays, so the same ranks can appear once
    // for the daily board and again for the weekly one.
    int league = 0;
    int board = 0; ///< 0 daily, 1 weekly.
    // As in the race, ranks count from 1 and the initial 0 is out of range.
    int fromRank = 0;
    int toRank = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(PvpArenaRewardEntry, (), (league, board, fromRank, toRank, rewards))
VG_DESCRIBE_RANGES(PvpArenaRewardEntry, {"league", 0, 100}, {"board", 0, 1}, {"fromRank", 1, ValueRanges::Ranks},
                   {"toRank", 1, ValueRanges::Ranks}, {"rewards", 0, ValueRanges::Entries})

struct PvpArenaShopItemEntry {
    std::string id;
    RewardItem reward;
    int price = 0;
    int maxPurchases = 0; ///< For each shop week.
};
BOOST_DESCRIBE_STRUCT(PvpArenaShopItemEntry, (), (id, reward, price, maxPurchases))
VG_DESCRIBE_RANGES(PvpArenaShopItemEntry, {"price", 0, ValueRanges::Prices}, {"maxPurchases", 0, ValueRanges::Times})

/// The most items that the arena may grant each hero at the start of a round.
inline constexpr int PvpMaxItemGrantPerRound = 100;

/// The arena where line-ups fight each other in weekly leagues.
struct PvpArenaConfig {
    bool isFeatureActive = false;
    std::string configName;
    int unlockLevel = 0;
    std::string infoTitle;
    std::string infoText;
    int ticketsPerDay = 0;
    int ticketPurchaseCost = 0;
    int maxTicketPurchasesPerDay = 0;
    // Works like `challengeGemCosts`: the number bought so far picks the price, and running past
    // the end stays on the last one.
    std::vector<int> refreshGemCosts; ///< By refreshes bought; the last repeats.
    // The range takes its ceiling from `PvpMaxItemGrantPerRound`, so raise the limit there and not
    // in the range list.
    int itemGrantPerRound = 2;
    float roundDuration = 60;
    // One entry for each slot, in slot order; a divisor of 5 turns 100 damage into 20. The element
    // bound starts at 0.01 because a divisor of zero has no usable result.
    std::vector<float> slotDamageDivisors{5, 10, 10};
    // Runs parallel to `slotDamageDivisors`: the same index means the same slot, so a change in
    // the length of one calls for the same change in the other.
    std::vector<float> slotFirstCastCooldowns{3, 8, 13};
    float revival1LineupPowerConstant = 2;
    float revival2LineupPowerConstant = 3;
    std::vector<PvpArenaRewardEntry> rewards;
    std::vector<PvpArenaShopItemEntry> shopItems;
};
BOOST_DESCRIBE_STRUCT(PvpArenaConfig, (),
                      (isFeatureActive, configName, unlockLevel, infoTitle, infoText, ticketsPerDay, ticketPurchaseCost,
                       maxTicketPurchasesPerDay, refreshGemCosts, itemGrantPerRound, roundDuration, slotDamageDivisors,
                       slotFirstCastCooldowns, revival1LineupPowerConstant, revival2LineupPowerConstant, rewards,
                       shopItems))
VG_DESCRIBE_RANGES(PvpArenaConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"ticketsPerDay", 0, 1'000}, {"ticketPurchaseCost", 0, ValueRanges::Prices},
                   {"maxTicketPurchasesPerDay", 0, 1'000},
                   {"refreshGemCosts", 0, ValueRanges::Entries, 0, ValueRanges::Prices},
                   {"itemGrantPerRound", 0, PvpMaxItemGrantPerRound}, {"roundDuration", 1, 3'600},
                   {"slotDamageDivisors", 0, ValueRanges::Entries, 0.01, ValueRanges::Factor},
                   {"slotFirstCastCooldowns", 0, ValueRanges::Entries, 0, 3'600},
                   {"revival1LineupPowerConstant", 0, ValueRanges::Factor},
                   {"revival2LineupPowerConstant", 0, ValueRanges::Factor}, {"rewards", 0, ValueRanges::Entries},
                   {"shopItems", 0, ValueRanges::Entries})

} // namespace vg
