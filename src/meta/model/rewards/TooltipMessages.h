#pragma once

#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardItemData.h"

namespace vg {

// A tooltip points at `position`, which is on the screen.

/// Shows a few reward tiles.
struct ShowRewardTooltipCommand {
    std::vector<RewardItemData> rewards;
    Vec2 position;
};

/// Explains one reward. For a piece of gear or a rune, that feature answers with its detail popup.
struct ShowRewardInfoTooltipCommand {
    Reward reward;
    Vec2 position;
};

struct ShowInfoTooltipCommand {
    std::string title;
    std::string description;
    Vec2 position;
};

/// Closes every tooltip of the gear inventory's stacks and of the evolution track; nothing when none is open.
struct HideTooltipCommand {};

/// Lets an event dress a currency in its theme. The key is the kind's name and "Icon"; no sprite takes it back.
struct ReplaceRewardIconCommand {
    std::string rewardKey;
    std::string replacementSprite = {};
};

} // namespace vg
