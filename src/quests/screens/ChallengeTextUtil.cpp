/*
 * Turns a ribbon count into a bar position by interpolating between chest places, and ranks cards
 * by their claim state.
 */
#include "quests/screens/ChallengeTextUtil.h"

#include "quests/rules/ClaimState.h"
#include "quests/screens/QuestCardList.h"

#include <algorithm>

namespace vg {

float ChallengeTextUtil::CalculateRibbonProgress(int currentRibbons, const std::vector<int>& thresholds) {
    if (thresholds.empty()) return 0;
    for (std::size_t i = 0; i < thresholds.size() && i < RewardProgressPositions.size(); ++i) {
        if (currentRibbons >= thresholds[i]) continue;
        const int previous = i == 0 ? 0 : thresholds[i - 1];
        const float previousPlace = i == 0 ? 0 : RewardProgressPositions[i - 1];
        // With thresholds 10 and 20, 15 ribbons are half way to the second chest: 0.158 + 0.5 *
        // (0.276 - 0.158) = 0.217. The equality test avoids a division by zero, and the clamp
        // keeps a negative count at 0.
        const float share = thresholds[i] == previous ? 0
                                                      : std::clamp(static_cast<float>(currentRibbons - previous) /
                                                                       static_cast<float>(thresholds[i] - previous),
                                                                   0.f, 1.f);
        return previousPlace + share * (RewardProgressPositions[i] - previousPlace);
    }
    // Also reached when a list shorter than eight is fully passed.
    return 1;
}

bool ChallengeTextUtil::ComparePriority(const QuestCardModel& a, const QuestCardModel& b) {
    // A strict comparison: cards of equal priority rank as equivalent, as std::sort requires.
    return GetStatePriority(a.state) < GetStatePriority(b.state);
}

} // namespace vg
