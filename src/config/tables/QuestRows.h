#pragma once

#include "core/enums/ChallengeType.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// A task of the seven-day challenge.
struct ChallengeConfig {
    std::string id;
    int day = 0;
    ChallengeType type = ChallengeType::Login;
    int target = 0;
    std::string description;
    int ribbons = 0;
    int gems = 0;
};
BOOST_DESCRIBE_STRUCT(ChallengeConfig, (), (id, day, type, target, description, ribbons, gems))

struct ChallengeMilestoneConfig {
    int step = 0;
    int ribbonsRequired = 0;
    std::string rewardType;
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ChallengeMilestoneConfig, (), (step, ribbonsRequired, rewardType, rewardAmount))

/// One tier of an achievement.
struct AchievementConfig {
    std::string id; ///< Not stored: see QuestId.
    std::string description;
    ChallengeType type = ChallengeType::Login;
    int tier = 0;
    int target = 0;
    int categoryPriority = 0;
    std::string rewardType;
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementConfig, (),
                      (description, type, tier, target, categoryPriority, rewardType, rewardAmount))

/// A quest that comes back every day or every week.
struct PeriodicQuestConfig {
    std::string id; ///< Not stored: see QuestId.
    ChallengeType type = ChallengeType::Login;
    std::string description;
    int target = 0;
    int rewardAmount = 0; ///< Ribbons.
};
BOOST_DESCRIBE_STRUCT(PeriodicQuestConfig, (), (type, description, target, rewardAmount))

struct DailyQuestConfig : PeriodicQuestConfig {};
BOOST_DESCRIBE_STRUCT(DailyQuestConfig, (PeriodicQuestConfig), ())

struct WeeklyQuestConfig : PeriodicQuestConfig {};
BOOST_DESCRIBE_STRUCT(WeeklyQuestConfig, (PeriodicQuestConfig), ())

/// A reward for the ribbons gathered in one day or one week.
struct RibbonMilestoneConfig {
    int ribbonStep = 0;
    std::string rewardType;
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(RibbonMilestoneConfig, (), (ribbonStep, rewardType, rewardAmount))

struct DailyQuestMilestoneConfig : RibbonMilestoneConfig {};
BOOST_DESCRIBE_STRUCT(DailyQuestMilestoneConfig, (RibbonMilestoneConfig), ())

struct WeeklyQuestMilestoneConfig : RibbonMilestoneConfig {};
BOOST_DESCRIBE_STRUCT(WeeklyQuestMilestoneConfig, (RibbonMilestoneConfig), ())

/// The id under which a claim is saved, such as "Kills_500".
[[nodiscard]] std::string QuestId(ChallengeType type, int target);

} // namespace vg
