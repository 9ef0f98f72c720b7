#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "quests/screens/MilestoneChestView.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace vg {

class Label;

/// A count, a bar, up to five chests at the counts they need, and the time to the next claim. Used for the visited
/// days above the login calendar and for the ribbons of the quest tabs, with ribbons in the visited-day fields.
struct MilestoneRowViewData {
    int TotalVisitedDays = 0;
    float Progress = 0;
    std::array<std::optional<MilestoneChestViewData>, 5> Chests;
    std::function<std::optional<TimeSpan>()> GetTimeUntilNextClaim;
};

/// Draws a milestone row. A locked chest shows what it holds in a tooltip; a claimable one asks to be claimed.
class MilestoneRowView final : public Behaviour {
public:
    explicit MilestoneRowView(Node& node);

    void Initialize(MilestoneRowViewData data) { Refresh(std::move(data)); }
    void Refresh(MilestoneRowViewData data);
    void HideAllTooltips() { _backdrop.HideAllTooltips(); }
    void HideAllTooltipsExternal() { _backdrop.HideAllTooltipsExternal(); }

private:
    void OnUpdate() override;
    void OnDisable() override { HideAllTooltips(); }

    Label& _visitedDaysText;
    Label* _timerText;
    ChestTooltipBackdrop& _backdrop;
    std::vector<MilestoneChestView*> _chests;
    MilestoneRowViewData _data;
    std::int64_t _lastDisplayedSeconds = std::numeric_limits<int>::min();
};

} // namespace vg
