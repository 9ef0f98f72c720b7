#pragma once

#include "config/tables/RewardItem.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One day of the login calendar.
struct DailyRewardEntry {
    int day = 0;
    std::string type;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardEntry, (), (day, type, amount))

/// A reward for having played on so many days.
struct VisitedDayRewardEntry {
    int visitedDays = 0;
    std::string type;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(VisitedDayRewardEntry, (), (visitedDays, type, amount))

/// What one milestone of a chapter pays. With two milestones the first is at wave 10; the last is always the victory.
struct ChapterMilestoneRewardConfig {
    int chapterIndex = 0; ///< From 0.
    int milestoneIndex = 0;
    std::vector<RewardItem> rewards;
    std::string milestoneId; ///< Not stored: made from the two indexes.
};
BOOST_DESCRIBE_STRUCT(ChapterMilestoneRewardConfig, (), (chapterIndex, milestoneIndex, rewards))

/// How a reward id is shown and sorted.
struct RewardInfoEntry {
    std::string id;
    std::string name;
    std::string type;
    std::string rarity;
    std::string description;
    std::string fallback;
    bool isBaggable = false;
    int rewardPriority = 0; ///< Lower comes first.
};
BOOST_DESCRIBE_STRUCT(RewardInfoEntry, (), (id, name, type, rarity, description, fallback, isBaggable, rewardPriority))

} // namespace vg
