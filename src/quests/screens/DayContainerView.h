#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"

#include <array>
#include <functional>
#include <vector>

namespace vg {

enum class DayState { Locked, Unlocked, Claimed };

struct DayViewData {
    int DayNumber = 0;
    DayState State = DayState::Locked;
    std::vector<RewardItemData> RewardDisplay;
    std::function<void()> OnClaimRequested;
};

struct DayContainerViewData {
    std::array<DayViewData, 7> Days;
    std::function<bool()> GetCanClaim;
    /// When the answer of `GetCanClaim` changes while the calendar is on show: a new game day, or a trusted time.
    std::function<void()> OnCanClaimChanged;
};

/// The seven days of the login calendar. The day to claim pulses, and only it takes a tap.
class DayContainerView final : public Behaviour {
public:
    explicit DayContainerView(Node& node);

    void Initialize(DayContainerViewData data);
    void Refresh(DayContainerViewData data) { Initialize(std::move(data)); }

private:
    void OnUpdate() override;
    void DrawDay(Node& day, const DayViewData& data);
    void HandleDayTap(std::size_t index);

    std::vector<Node*> _days;
    DayContainerViewData _data;
    bool _hasData = false;
    bool _lastCanClaim = false;
};

} // namespace vg
