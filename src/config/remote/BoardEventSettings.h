#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/ChallengeType.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// A cell of an event board, counted from the bottom left.
struct CellPosition {
    int x = 0;
    int y = 0;

    bool operator==(const CellPosition&) const = default;
};
BOOST_DESCRIBE_STRUCT(CellPosition, (), (x, y))
VG_DESCRIBE_RANGES(CellPosition, {"x", ValueRanges::LeastInt, ValueRanges::GreatestInt},
                   {"y", ValueRanges::LeastInt, ValueRanges::GreatestInt})

/// The first of a cell's two draws: its type gives a reward category.
struct BoardCellReward {
    std::string cellType;
    std::string rewardCategory;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(BoardCellReward, (), (cellType, rewardCategory, weight))
VG_DESCRIBE_RANGES(BoardCellReward, {"weight", 0, ValueRanges::Weights})

/// The second draw: the category gives a reward.
struct BoardCategoryReward {
    std::string rewardCategory;
    std::string reward;
    int amount = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(BoardCategoryReward, (), (rewardCategory, reward, amount, weight))
VG_DESCRIBE_RANGES(BoardCategoryReward, {"amount", 0, ValueRanges::Amounts}, {"weight", 0, ValueRanges::Weights})

struct BoardMilestoneStep {
    int pointsRequired = 0;
    RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(BoardMilestoneStep, (), (pointsRequired, reward))
VG_DESCRIBE_RANGES(BoardMilestoneStep, {"pointsRequired", 0, ValueRanges::Amounts})

/// What the tasks of every timed event have in common.
struct EventQuestConfig {
    std::string id;
    ChallengeType type = ChallengeType::Login;
    std::string description;
    int target = 0;
    int tier = 0;
    int categoryPriority = 0;
};
BOOST_DESCRIBE_STRUCT(EventQuestConfig, (), (id, type, description, target, tier, categoryPriority))
VG_DESCRIBE_RANGES(EventQuestConfig, {"target", 0, ValueRanges::Amounts}, {"tier", 0, ValueRanges::Levels},
                   {"categoryPriority", 0, ValueRanges::Levels})

/// Something to buy with an event's currency.
struct EventExchangeItem {
    int cost = 0;
    std::string rewardId;
    int rewardAmount = 0;
    int limit = 0;
    int priority = 0; ///< Lower comes first.
};
BOOST_DESCRIBE_STRUCT(EventExchangeItem, (), (cost, rewardId, rewardAmount, limit, priority))
VG_DESCRIBE_RANGES(EventExchangeItem, {"cost", 0, ValueRanges::Prices}, {"rewardAmount", 0, ValueRanges::Amounts},
                   {"limit", 0, ValueRanges::Times}, {"priority", 0, ValueRanges::Entries})

} // namespace vg
