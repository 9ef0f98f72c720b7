/*
 * Describes the dice board event as plain records: a list of variants, each with its board,
 * rewards, quests, milestones and dice prices. The describe macros expose the members by name to
 * generic code, and the range macros beside them bound numbers and list sizes. A new field
 * therefore needs its declaration and its entry in the describe list, or that code won't know of
 * it.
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

namespace ZadireduThemeKeys {
inline constexpr std::string_view Default = "default";
inline constexpr std::string_view Island = "island";
} // namespace ZadireduThemeKeys

using ZadireduCellReward = BoardCellReward;
using ZadireduCategoryReward = BoardCategoryReward;
using ZadireduMilestoneStep = BoardMilestoneStep;

/// One cell of the event's board, and the cells that a piece moves on to from it.
struct ZadireduBoardCell {
    CellPosition position;
    std::string cellType;
    // Cells are linked by position, not by index into the layout, so moving a cell means updating
    // each cell that names its old position.
    CellPosition next;
    CellPosition specialNext; ///< A switch's branch or a gate's road; (0, 0) for none.
    int veilgateLength = 0;
    std::string fallbackCellType; ///< Whose rewards a fragment cell pays.
};
BOOST_DESCRIBE_STRUCT(ZadireduBoardCell, (), (position, cellType, next, specialNext, veilgateLength, fallbackCellType))
VG_DESCRIBE_RANGES(ZadireduBoardCell, {"veilgateLength", 0, ValueRanges::Levels})

struct ZadireduQuestConfig : EventQuestConfig {
    int diceReward = 0;
};
// Naming the base lets code that walks inherited members reach the quest fields of
// EventQuestConfig too.
BOOST_DESCRIBE_STRUCT(ZadireduQuestConfig, (EventQuestConfig), (diceReward))
VG_DESCRIBE_RANGES(ZadireduQuestConfig, {"diceReward", 0, ValueRanges::Amounts})

/// One variant of the dice board event.
struct ZadireduEventConfig {
    std::string attachmentName = "veilgate_board_l1_v1";
    // Braces are needed here: a std::string is built from a string_view only explicitly, so "="
    // would not compile.
    std::string themeKey{ZadireduThemeKeys::Default};
    std::string fragmentType = "Frag";
    int unlockLevel = 0;
    // Gems for one die: with the defaults, a full purchase costs 20 x 150 = 3000. The range admits
    // 0, but the purchase handler sells nothing at a price below 1.
    int diceCostPerUnit = 150;
    int maxDicePurchase = 20;
    int magicDiceCostPerUnit = 1000;
    int maxMagicDicePurchase = 5;
    std::vector<ZadireduBoardCell> boardLayout; ///< Saves hold indexes into this: never reorder a running board.
    std::vector<ZadireduCellReward> cellRewards;
    std::vector<ZadireduCategoryReward> categoryRewards;
    std::vector<ZadireduQuestConfig> quests;
    // Milestone claims are looked up by index, so keep the order of the steps while a season runs.
    std::vector<ZadireduMilestoneStep> milestoneSteps;
};
BOOST_DESCRIBE_STRUCT(ZadireduEventConfig, (),
                      (attachmentName, themeKey, fragmentType, unlockLevel, diceCostPerUnit, maxDicePurchase,
                       magicDiceCostPerUnit, maxMagicDicePurchase, boardLayout, cellRewards, categoryRewards, quests,
                       milestoneSteps))
VG_DESCRIBE_RANGES(ZadireduEventConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"diceCostPerUnit", 0, ValueRanges::Prices}, {"maxDicePurchase", 0, ValueRanges::Times},
                   {"magicDiceCostPerUnit", 0, ValueRanges::Prices}, {"maxMagicDicePurchase", 0, ValueRanges::Times},
                   {"boardLayout", 0, ValueRanges::Entries}, {"cellRewards", 0, ValueRanges::Entries},
                   {"categoryRewards", 0, ValueRanges::Entries}, {"quests", 0, ValueRanges::Entries},
                   {"milestoneSteps", 0, ValueRanges::Entries})

struct ZadireduEventRemoteConfig {
    std::vector<ZadireduEventConfig> features;
};
BOOST_DESCRIBE_STRUCT(ZadireduEventRemoteConfig, (), (features))
VG_DESCRIBE_RANGES(ZadireduEventRemoteConfig, {"features", 0, ValueRanges::Entries})

} // namespace vg
