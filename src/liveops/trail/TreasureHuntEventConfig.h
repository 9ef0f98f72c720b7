/*
 * Plain data for the trail event: one record holds the boards, prices, rewards, quests, milestones
 * and exchange items of a variant, and the remote section is a list of such records. The
 * Boost.Describe lines make the fields visible to reflection, and the range lines beside them
 * give, by field name, the least and greatest value. A struct, its description and its ranges
 * therefore have to change together. The defaults matter too, because the liveops service hands
 * out a default-made record when it has no other to give.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/remote/BoardEventSettings.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

namespace TreasureHuntThemeKeys {
// Also the answer of the liveops service when no record is active or the active one has an empty
// themeKey.
inline constexpr std::string_view Default = "default";
inline constexpr std::string_view Underwater = "underwater";
} // namespace TreasureHuntThemeKeys

using TreasureHuntCellReward = BoardCellReward;
using TreasureHuntCategoryReward = BoardCategoryReward;
using TreasureHuntMilestoneStep = BoardMilestoneStep;

/// A cell whose type is fixed; the generator fills in the others.
struct TreasureHuntBoardCell {
    CellPosition position;
    std::string cellType;
};
BOOST_DESCRIBE_STRUCT(TreasureHuntBoardCell, (), (position, cellType))

struct TreasureHuntQuestConfig : EventQuestConfig {
    int bladeReward = 0;
};
// The base is listed so that reflection also reaches the described fields of EventQuestConfig;
// without it only bladeReward would be visible through this type.
BOOST_DESCRIBE_STRUCT(TreasureHuntQuestConfig, (EventQuestConfig), (bladeReward))
VG_DESCRIBE_RANGES(TreasureHuntQuestConfig, {"bladeReward", 0, ValueRanges::Amounts})

struct TreasureHuntRowReward {
    int rowIndex = 0;
    RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(TreasureHuntRowReward, (), (rowIndex, reward))
VG_DESCRIBE_RANGES(TreasureHuntRowReward, {"rowIndex", 0, ValueRanges::Levels})

struct TreasureHuntRewardBoardCell {
    int index = 0;
    RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(TreasureHuntRewardBoardCell, (), (index, reward))
VG_DESCRIBE_RANGES(TreasureHuntRewardBoardCell, {"index", 0, ValueRanges::Levels})

/// One possible prize for collecting a colour in the cave.
struct TreasureHuntCaveCollectible {
    // The same colour may stand in several rows, each a candidate for that colour's one big prize.
    std::string color;
    std::string reward;
    int weight = 0;
    int amount = 0;
    int countOnBoard = 0; ///< Only a colour's first row counts.
};
BOOST_DESCRIBE_STRUCT(TreasureHuntCaveCollectible, (), (color, reward, weight, amount, countOnBoard))
VG_DESCRIBE_RANGES(TreasureHuntCaveCollectible, {"weight", 0, ValueRanges::Weights},
                   {"amount", 0, ValueRanges::Amounts}, {"countOnBoard", 0, ValueRanges::Levels})

/// One variant of the trail event.
struct TreasureHuntEventConfig {
    std::string attachmentName = "forest_trail_v1";
    // The braces are needed: std::string takes a string_view only by explicit construction, so an
    // initializer with an equals sign would not compile.
    std::string themeKey{TreasureHuntThemeKeys::Default};
    std::string infoTitle;
    std::string infoText;
    // The range below starts at ValueRanges::OpenGate here, not at 0 as it does for the prices and
    // the lists.
    int unlockLevel = 0;
    int boardColumns = 8;
    int boardRows = 8;
    int bladeCostPerUnit = 75;
    int maxBladePurchase = 50;
    // At the defaults one magic blade costs as much as four plain ones, 300 against 4 times 75.
    int magicBladeCostPerUnit = 300;
    int maxMagicBladePurchase = 10;
    int berryBonusThreshold = 3; ///< Berries in one lap that open the cave.
    std::vector<TreasureHuntBoardCell> boardLayout;
    std::vector<TreasureHuntBoardCell> caveBoardLayout;
    std::vector<TreasureHuntRowReward> rowRewards;
    std::vector<TreasureHuntCellReward> cellRewards;
    std::vector<TreasureHuntCategoryReward> categoryRewards;
    std::vector<TreasureHuntRewardBoardCell> rewardBoardCells;
    std::vector<TreasureHuntQuestConfig> quests;
    // Claims are looked up and recorded by a step's index, so inserting or reordering steps in a
    // running season would shift which of them count as claimed.
    std::vector<TreasureHuntMilestoneStep> milestoneSteps;
    std::vector<TreasureHuntCaveCollectible> caveCollectibles;
    // An empty list keeps the shop from opening. Purchases are counted by rewardId, so two items
    // with the same rewardId share one count.
    std::vector<EventExchangeItem> exchangeItems;
};
// A new field has to be added to this list as well as to the struct, or reflection passes it over.
BOOST_DESCRIBE_STRUCT(TreasureHuntEventConfig, (),
                      (attachmentName, themeKey, infoTitle, infoText, unlockLevel, boardColumns, boardRows,
                       bladeCostPerUnit, maxBladePurchase, magicBladeCostPerUnit, maxMagicBladePurchase,
                       berryBonusThreshold, boardLayout, caveBoardLayout, rowRewards, cellRewards, categoryRewards,
                       rewardBoardCells, quests, milestoneSteps, caveCollectibles, exchangeItems))
VG_DESCRIBE_RANGES(TreasureHuntEventConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   // Any size is read; a board that can't be walked is left out by itself, not with the whole section.
                   {"boardColumns", ValueRanges::LeastInt, ValueRanges::GreatestInt},
                   {"boardRows", ValueRanges::LeastInt, ValueRanges::GreatestInt},
                   {"bladeCostPerUnit", 0, ValueRanges::Prices}, {"maxBladePurchase", 0, ValueRanges::Times},
                   {"magicBladeCostPerUnit", 0, ValueRanges::Prices}, {"maxMagicBladePurchase", 0, ValueRanges::Times},
                   {"berryBonusThreshold", 0, ValueRanges::Levels}, {"boardLayout", 0, ValueRanges::Entries},
                   {"caveBoardLayout", 0, ValueRanges::Entries}, {"rowRewards", 0, ValueRanges::Entries},
                   {"cellRewards", 0, ValueRanges::Entries}, {"categoryRewards", 0, ValueRanges::Entries},
                   {"rewardBoardCells", 0, ValueRanges::Entries}, {"quests", 0, ValueRanges::Entries},
                   {"milestoneSteps", 0, ValueRanges::Entries}, {"caveCollectibles", 0, ValueRanges::Entries},
                   {"exchangeItems", 0, ValueRanges::Entries})

struct TreasureHuntEventRemoteConfig {
    // The order matters: with no record in force, the liveops service considers the front one
    // alone as its fallback.
    std::vector<TreasureHuntEventConfig> features;
};
BOOST_DESCRIBE_STRUCT(TreasureHuntEventRemoteConfig, (), (features))
VG_DESCRIBE_RANGES(TreasureHuntEventRemoteConfig, {"features", 0, ValueRanges::Entries})

} // namespace vg
