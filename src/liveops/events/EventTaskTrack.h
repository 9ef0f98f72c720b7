#pragma once

#include "base/log/GameLogger.h"
#include "data/quests/QuestsDataRepo.h"
#include "liveops/events/EventTrackState.h"
#include "quests/tracking/QuestsAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vg {

/// What tells one event's task track from another's.
struct EventTaskTrackTraits {
    std::string_view tag;
    std::string_view logPrefix;       ///< Written before each line of its log, such as "[EventQuest]".
    std::string_view analyticsType;   ///< The claim's quest type; empty reports nothing.
    std::string_view types = "types"; ///< How the log counts the counters taken at the season's start.
};

/// The tasks of one timed event, counted on the lifetime quest counters from where they stood when the season
/// began. It only keeps track: the event's screen pays a claimed task.
template <class Repo, class Quest> class EventTaskTrack {
public:
    struct Deps {
        Repo& data;
        const QuestsDataRepo& counters;
        IAnalyticsService& analytics;
    };
    EventTaskTrack(Deps deps, EventTaskTrackTraits traits) : _deps(deps), _traits(traits) {}

    void SetActiveQuests(std::vector<Quest> quests) { _activeQuests = std::move(quests); }
    /// The event's record, whose changes the task list redraws on.
    Repo& Data() const { return _deps.data; }
    const std::vector<Quest>& GetAllQuests() const { return _activeQuests; }

    /// At the start of a season, after its tasks are set.
    void TakeSnapshots();

    /// A type that the season took no snapshot of counts from 0: a task of it that a list swapped in during the
    /// season brings counts the player's whole history.
    std::int64_t GetProgress(ChallengeType type) const {
        return _deps.counters.GetValue(type) - _deps.data.GetQuestSnapshot(type);
    }

    EventTaskState GetState(const Quest& quest) const {
        if (_deps.data.IsQuestClaimed(quest.id)) return EventTaskState::Claimed;
        return GetProgress(quest.type) >= quest.target ? EventTaskState::Claimable : EventTaskState::Locked;
    }

    /// Marks a claimable task claimed; pays nothing.
    bool TryClaim(const Quest& quest) {
        if (GetState(quest) != EventTaskState::Claimable) return false;
        _deps.data.ClaimQuest(quest.id);
        if (!_traits.analyticsType.empty())
            QuestsAnalytics({_deps.analytics}).LogClaim(_traits.analyticsType, quest.id, quest.target);
        GameLogger::Log(_traits.tag, "{} Claimed {}", _traits.logPrefix, quest.id);
        return true;
    }

    int GetClaimableCount() const {
        return static_cast<int>(std::ranges::count_if(
            _activeQuests, [this](const Quest& quest) { return GetState(quest) == EventTaskState::Claimable; }));
    }

private:
    /// A login task starts the season with today's login counted.
    std::int64_t SnapshotValue(ChallengeType type) const {
        const std::int64_t value = _deps.counters.GetValue(type);
        return type == ChallengeType::Login ? std::max<std::int64_t>(value - 1, 0) : value;
    }

    Deps _deps;
    EventTaskTrackTraits _traits;
    std::vector<Quest> _activeQuests;
};

template <class Repo, class Quest> void EventTaskTrack<Repo, Quest>::TakeSnapshots() {
    if (_activeQuests.empty()) return;
    std::vector<ChallengeType> types;
    for (const Quest& quest : _activeQuests)
        if (std::ranges::find(types, quest.type) == types.end()) types.push_back(quest.type);
    for (ChallengeType type : types) _deps.data.SetQuestSnapshot(type, SnapshotValue(type));
    _deps.data.Commit();
    GameLogger::Log(_traits.tag, "{} Snapshotted {} {}", _traits.logPrefix, types.size(), _traits.types);
}

} // namespace vg
