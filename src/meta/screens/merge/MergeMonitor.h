#pragma once

#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <string_view>

namespace vg {

struct MergeUpgrade;

/// Says what a merge gains, on the prefab "equipment/merge_monitor".
class MergeMonitor final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Before a merge, on the bench, it shows the stat and the new ability; after it, also the max level, and names
    /// the ability as new.
    void Show(const MergeUpgrade& upgrade, bool afterMerge);
    /// Logs what it shows in the words given: the name, then the max level before and after when `withMaxLevel`, then
    /// the first stat's label, before and after.
    static void Log(const MergeUpgrade& upgrade, std::string_view tag, std::string_view line, bool withMaxLevel);

private:
    /// Whether the tables hold the stat at this index, before and after the merge.
    static bool IsFound(const MergeUpgrade& upgrade, std::size_t index);
    void AddLine(std::string_view label, std::string_view before, std::string_view after);
};

} // namespace vg
