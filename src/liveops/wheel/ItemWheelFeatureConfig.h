#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/ChallengeType.h"

#include <boost/describe/class.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

namespace ItemWheelThemeKeys {
inline constexpr std::string_view Default = "rune";
inline constexpr std::string_view Hero = "hero";
} // namespace ItemWheelThemeKeys

/// The wheel's face has this many slots, 45 degrees apart; a record with any other number can't be played.
inline constexpr std::size_t ItemWheelSlotCount = 8;

/// One slot of the item wheel: what it pays, and how likely the wheel is to stop on it.
struct ItemWheelSlotConfig {
    std::string rewardType;
    int amount = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(ItemWheelSlotConfig, (), (rewardType, amount, weight))
VG_DESCRIBE_RANGES(ItemWheelSlotConfig, {"amount", 0, ValueRanges::Amounts}, {"weight", 0, ValueRanges::Weights})

struct ItemWheelMilestoneStepConfig {
    int spinsRequired = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(ItemWheelMilestoneStepConfig, (), (spinsRequired, rewards))
VG_DESCRIBE_RANGES(ItemWheelMilestoneStepConfig, {"spinsRequired", 0, ValueRanges::Amounts},
                   {"rewards", 0, ValueRanges::Entries})

/// A task of the wheel. It has the fields of the board events' tasks, but its own order: the text comes before the
/// type, and the tier before the target.
struct ItemWheelQuestConfig {
    std::string id;
    std::string description;
    ChallengeType type = ChallengeType::Login;
    int tier = 0;
    int target = 0;
    int categoryPriority = 0;
    std::string rewardType; ///< Only the picture: a claim always pays chips.
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ItemWheelQuestConfig, (),
                      (id, description, type, tier, target, categoryPriority, rewardType, rewardAmount))
VG_DESCRIBE_RANGES(ItemWheelQuestConfig, {"tier", 0, ValueRanges::Levels}, {"target", 0, ValueRanges::Amounts},
                   {"categoryPriority", 0, ValueRanges::Levels}, {"rewardAmount", 0, ValueRanges::Amounts})

/// One variant of the prize wheel. Its texts are the fallbacks of the theme's localized ones.
struct ItemWheelFeatureConfig {
    std::string attachmentName;
    std::string themeKey{ItemWheelThemeKeys::Default};
    int unlockLevel = 0;
    int spinX1GemCost = 300;
    int spinX10GemCost = 2700;
    int spinX1ChipCost = 1;
    int spinX10ChipCost = 9;
    int maxChipPurchase = 50;
    std::string infoTitle = "Item Wheel";
    std::string infoText;
    std::string introTitle;
    std::string introDescription;
    std::string notificationStartTitle;
    std::string notificationStartBody;
    std::string notificationEndingTitle;
    std::string notificationEndingBody;
    std::string notificationLastChanceTitle;
    std::string notificationLastChanceBody;
    std::vector<ItemWheelSlotConfig> slots;
    std::vector<ItemWheelMilestoneStepConfig> milestones;
    std::vector<ItemWheelQuestConfig> quests;
};
BOOST_DESCRIBE_STRUCT(ItemWheelFeatureConfig, (),
                      (attachmentName, themeKey, unlockLevel, spinX1GemCost, spinX10GemCost, spinX1ChipCost,
                       spinX10ChipCost, maxChipPurchase, infoTitle, infoText, introTitle, introDescription,
                       notificationStartTitle, notificationStartBody, notificationEndingTitle, notificationEndingBody,
                       notificationLastChanceTitle, notificationLastChanceBody, slots, milestones, quests))
VG_DESCRIBE_RANGES(ItemWheelFeatureConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"spinX1GemCost", 0, ValueRanges::Prices}, {"spinX10GemCost", 0, ValueRanges::Prices},
                   {"spinX1ChipCost", 0, ValueRanges::Prices}, {"spinX10ChipCost", 0, ValueRanges::Prices},
                   {"maxChipPurchase", 0, ValueRanges::Times}, {"slots", 0, ValueRanges::Entries},
                   {"milestones", 0, ValueRanges::Entries}, {"quests", 0, ValueRanges::Entries})

struct ItemWheelRemoteConfig {
    std::vector<ItemWheelFeatureConfig> features;
};
BOOST_DESCRIBE_STRUCT(ItemWheelRemoteConfig, (), (features))
VG_DESCRIBE_RANGES(ItemWheelRemoteConfig, {"features", 0, ValueRanges::Entries})

} // namespace vg
