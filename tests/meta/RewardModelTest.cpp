#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardSource.h"
#include "tests/meta/support/RewardFields.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(RewardModel, NothingButThingsAndChestsIsWorthShowingWithoutAnAmount) {
    struct Case {
        Reward reward;
        bool valid;
    };
    const Case cases[] = {
        {Reward::Coin(0), false},
        {Reward::Coin(1), true},
        {Reward::Gem(-3), false},
        {Reward::Scroll(EquipmentType::Boots, 0), false},
        {Reward::RandomScroll(0), false},
        {Reward::HeroShard("hero_a", 0), false},
        {Reward::RandomHeroShard(0), true},
        {Reward::HeroShardChoiceChest(0), true},
        {Reward::Equipment("x", EquipmentRarity::Epic, 1, 0), true},
        {Reward::RandomPrimalRune(RuneRarity::Rare, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reward.IsValid(), c.valid) << static_cast<int>(c.reward.kind) << " x" << c.reward.amount;
}

TEST(RewardModel, BatchingMergesOnlyWhatDiffersInAmountAndKeepsFirstAppearance) {
    const auto batched = RewardBatcher::Batch(
        {Reward::Coin(10), Reward::Gem(5), Reward::Coin(7), Reward::Equipment("sword", EquipmentRarity::Epic, 1, 1),
         Reward::Equipment("sword", EquipmentRarity::Epic, 2, 1), Reward::Scroll(EquipmentType::Weapon, 1),
         Reward::Scroll(EquipmentType::Belt, 2)});
    const std::vector<Reward> expected = {Reward::Coin(17),
                                          Reward::Gem(5),
                                          Reward::Equipment("sword", EquipmentRarity::Epic, 1, 1),
                                          Reward::Equipment("sword", EquipmentRarity::Epic, 2, 1),
                                          Reward::Scroll(EquipmentType::Weapon, 1),
                                          Reward::Scroll(EquipmentType::Belt, 2)};
    EXPECT_EQ(batched, expected);
    const Reward gear = Reward::Equipment("sword", EquipmentRarity::Epic, 3, 1).WithAmount(4);
    EXPECT_EQ(gear, Reward::Equipment("sword", EquipmentRarity::Epic, 3, 4));
}

TEST(RewardModel, EverySourceHasItsAnalyticsTextAndAnyOtherNumberIsUnknown) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "daily_reward"},
        {5, "7day_reward"},
        {6, "starter_pack"},
        {7, "season_pass"},
        {8, "veilgate_board_event"},
        {9, "veilgate_board_event_milestone"},
        {10, "veilgate_bounty"},
        {12, "forest_trail_exchange"},
        {16, "forest_trail_purchase"},
        {17, "skyscraper_reward"},
        {22, "item_wheel_purchase"},
        {24, "limited_time_offer_ad"},
        {25, "rush_arena_daily"},
        {28, "pvp_arena_weekly"},
        {29, "piggy_bank"},
        {30, "cheat"},
        {31, "unknown"},
        {-1, "unknown"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ToAnalyticsText(static_cast<RewardSource>(number)), text) << number;
}

} // namespace
} // namespace vg
