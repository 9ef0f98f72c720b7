#pragma once

#include "base/log/GameLogger.h"
#include "liveops/events/EventTrackState.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vg {

/// What tells one event's milestone track from another's.
struct EventMilestoneTrackTraits {
    std::string_view tag;
    std::string_view logPrefix; ///< Written before each line of its log, such as "[Event]".
    std::string_view unit;      ///< What the season total counts, for the log.
    std::string_view source;    ///< The reward source that analytics hears.
};

/// The milestone steps of one timed event: each is reached by a season total and pays its rewards once. `Step`
/// has the total that it needs in `Required`, and either one `reward` or a list of `rewards`.
template <class Step, int Step::* Required = &Step::pointsRequired> class EventMilestoneTrack {
public:
    struct Hooks {
        std::function<const std::vector<Step>*()> steps; ///< Null without an active record.
        std::function<int()> total;
        std::function<bool(int)> isClaimed;
        std::function<void(int)> markClaimed;
    };
    struct Deps {
        const RewardFactory& rewards;
        RewardGrantService& grants;
    };
    EventMilestoneTrack(Deps deps, EventMilestoneTrackTraits traits, Hooks hooks)
        : _deps(deps), _traits(traits), _hooks(std::move(hooks)) {}

    const std::vector<Step>& GetSteps() const {
        static const std::vector<Step> none;
        const std::vector<Step>* steps = _hooks.steps();
        return steps ? *steps : none;
    }
    int GetTotal() const { return _hooks.total(); }

    EventMilestoneState GetState(int stepIndex) const { return GetState(stepIndex, GetTotal()); }
    EventMilestoneState GetState(int stepIndex, int total) const {
        const std::vector<Step>& steps = GetSteps();
        if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return EventMilestoneState::Locked;
        if (_hooks.isClaimed(stepIndex)) return EventMilestoneState::Claimed;
        return total >= steps[stepIndex].*Required ? EventMilestoneState::Claimable : EventMilestoneState::Locked;
    }

    /// The granted rewards, or nothing when the step can't be claimed. Pays and marks in one call, so both reach
    /// the disk together.
    std::optional<std::vector<Reward>> TryClaim(int stepIndex) {
        if (GetState(stepIndex) != EventMilestoneState::Claimable) return std::nullopt;
        const Step& step = GetSteps()[stepIndex];
        std::vector<Reward> granted = _deps.grants.Grant(RewardsOf(step), _traits.source);
        _hooks.markClaimed(stepIndex);
        if constexpr (requires { step.rewards; })
            GameLogger::Log(_traits.tag, "{} Claimed step {} (required: {} {})", _traits.logPrefix, stepIndex,
                            step.*Required, _traits.unit);
        else
            GameLogger::Log(_traits.tag, "{} Claimed milestone {} (required: {} {}, reward: {} x{})", _traits.logPrefix,
                            stepIndex, step.*Required, _traits.unit, step.reward.type, step.reward.amount);
        return granted;
    }

    /// Every claimable step, rewards in step order.
    std::vector<Reward> ClaimAll() {
        std::vector<Reward> all;
        for (int index = GetNextClaimableIndex(); index >= 0; index = GetNextClaimableIndex())
            if (auto granted = TryClaim(index)) all.insert(all.end(), granted->begin(), granted->end());
        return all;
    }

    int GetNextClaimableIndex() const {
        for (int index = 0; index < static_cast<int>(GetSteps().size()); ++index)
            if (GetState(index) == EventMilestoneState::Claimable) return index;
        return -1;
    }
    bool HasClaimable() const { return GetNextClaimableIndex() >= 0; }
    int GetClaimableCount() const {
        int count = 0;
        for (int index = 0; index < static_cast<int>(GetSteps().size()); ++index)
            count += GetState(index) == EventMilestoneState::Claimable ? 1 : 0;
        return count;
    }

private:
    /// Entries that make no reward are left out.
    std::vector<Reward> RewardsOf(const Step& step) const {
        if constexpr (requires { step.rewards; })
            return _deps.rewards.Create(step.rewards);
        else
            return {_deps.rewards.Create(step.reward)};
    }

    Deps _deps;
    EventMilestoneTrackTraits _traits;
    Hooks _hooks;
};

} // namespace vg
