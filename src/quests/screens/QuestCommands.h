#pragma once

#include <string>

namespace vg {

// What the cards of the missions popup ask for. A claim comes after the card already shows itself claimed.

struct ClaimDailyQuestCommand {
    std::string QuestId;
};
struct GoNowFromDailyQuestCommand {
    std::string QuestId;
};
struct ClaimWeeklyQuestCommand {
    std::string QuestId;
};
struct GoNowFromWeeklyQuestCommand {
    std::string QuestId;
};
struct ClaimAchievementCommand {
    std::string AchievementId;
};
struct GoNowFromAchievementCommand {
    std::string AchievementId;
};

} // namespace vg
