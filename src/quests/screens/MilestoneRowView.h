#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"
#include "quests/rules/ClaimState.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace vg {

class Label;
class Router;

/// One chest of a milestone row: the count it needs, its state and what it holds.
struct MilestoneChestViewData {
    int VisitedDaysRequired = 0; ///< Or ribbons: the count the chest needs.
    MilestoneChestState State = ClaimState::Locked;
    std::vector<RewardItemData> RewardDisplay;
    std::function<void(int required)> OnClaimRequested;
};

/// A count, a bar, up to five chests at the counts they need, and the time to the next claim. Used for the visited
/// days above the login calendar and for the ribbons of the quest tabs, with ribbons in the visited-day fields.
struct MilestoneRowViewData {
    int TotalVisitedDays = 0;
    float Progress = 0;
    std::array<std::optional<MilestoneChestViewData>, 5> Chests;
    std::function<std::optional<TimeSpan>()> GetTimeUntilNextClaim;
};

/// Draws a milestone row. A locked chest explains what it holds; a claimable one asks to be claimed.
class MilestoneRowView final : public Behaviour {
public:
    struct Deps {
        Router& router;
    };
    MilestoneRowView(Node& node, Deps deps);

    void Initialize(MilestoneRowViewData data) { Refresh(std::move(data)); }
    void Refresh(MilestoneRowViewData data);

private:
    void OnUpdate() override;
    void DrawChest(Node& chest, const MilestoneChestViewData& data);
    void HandleChestTap(std::size_t slot);

    Deps _deps;
    Label& _visitedDaysText;
    Label* _timerText;
    std::vector<Node*> _chests;
    MilestoneRowViewData _data;
    std::int64_t _lastDisplayedSeconds = std::numeric_limits<int>::min();
};

} // namespace vg
