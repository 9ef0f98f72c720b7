/*
 * Turns a spin count into the fill of the milestone bar, from the last chest reached towards the
 * next.
 */
#include "liveops/wheel/ItemWheelMilestoneRow.h"

#include "base/math/Math.h"

#include <algorithm>

namespace vg::ItemWheelMilestoneRow {

float Progress(std::span<const int> thresholds, std::span<const float> positions, int spins, float offset) {
    if (thresholds.empty() || positions.size() != thresholds.size() || spins <= 0) return 0;
    int reached = -1;
    for (int step = 0; step < static_cast<int>(thresholds.size()); ++step)
        if (spins >= thresholds[step]) reached = step;
    const int last = static_cast<int>(thresholds.size()) - 1;
    if (reached == last) return 1;
    if (reached >= 0) {
        const int gap = thresholds[reached + 1] - thresholds[reached];
        const float share = gap < 1 ? 0 : Clamp01(static_cast<float>(spins - thresholds[reached]) / gap);
        // Exactly at a threshold the fill rests on the chest's centre, without the offset.
        if (share <= 0) return positions[reached];
        const float from = positions[reached] + offset;
        const float to = positions[reached + 1] - offset;
        // With chests at 0.3 and 0.6 for 10 and 30 spins and an offset of 0.05, 20 spins give 0.35
        // + 0.5 * 0.2 = 0.45.
        return from + share * (to - from);
    }
    if (thresholds[0] < 1) return 0;
    return std::max(0.f, (positions[0] - offset) * std::min(1.f, static_cast<float>(spins) / thresholds[0]));
}

} // namespace vg::ItemWheelMilestoneRow
