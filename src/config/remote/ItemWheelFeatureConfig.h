#pragma once

#include "config/remote/BoardEventSettings.h"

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

struct ItemWheelMilestoneStepConfig {
    int spinsRequired = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(ItemWheelMilestoneStepConfig, (), (spinsRequired, rewards))

struct ItemWheelQuestConfig : EventQuestConfig {
    std::string rewardType; ///< Only the picture: a claim always pays chips.
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ItemWheelQuestConfig, (EventQuestConfig), (rewardType, rewardAmount))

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

struct ItemWheelRemoteConfig {
    std::vector<ItemWheelFeatureConfig> features;
};
BOOST_DESCRIBE_STRUCT(ItemWheelRemoteConfig, (), (features))

} // namespace vg
