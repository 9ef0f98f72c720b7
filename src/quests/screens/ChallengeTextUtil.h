#pragma once

#include <array>
#include <vector>

namespace vg {

struct QuestCardModel;

/// The order of the seven-day challenge's cards, and where its ribbon bar stands.
struct ChallengeTextUtil {
    /// Where the bar stands at each of the first eight chests, to match their places along it.
    static constexpr std::array<float, 8> RewardProgressPositions = {0.158f, 0.276f, 0.395f, 0.512f,
                                                                     0.632f, 0.749f, 0.868f, 1.0f};

    /// How far the bar is filled for so many ribbons, between the places of the chests; full past the eighth.
    static float CalculateRibbonProgress(int currentRibbons, const std::vector<int>& thresholds);
    /// Cards to claim first, then those still to do, then those done.
    static bool ComparePriority(const QuestCardModel& a, const QuestCardModel& b);
};

} // namespace vg
