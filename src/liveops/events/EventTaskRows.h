#pragma once

#include "base/records/EnumNames.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/events/EventTaskPopup.h"
#include "liveops/events/EventTaskTrack.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vg {

/// What an event's advert card shows: the reward it pays once a day, and whether that was taken.
struct EventAdvertCard {
    std::string rewardIcon;
    bool watched = false;
};

/// Claimable tasks come first, then those in progress, then those done.
inline int TaskStatePriority(EventTaskState state) {
    switch (state) {
    case EventTaskState::Claimable: return 0;
    case EventTaskState::Locked: return 1;
    case EventTaskState::Claimed: return 2;
    }
    return 3;
}

/// The rows of an event's task popup: the advert's card, then one card for each kind of task, each paying `reward` of
/// the currency drawn as `rewardIcon`. A kind's card is its lowest tier to claim, else its lowest in progress, else,
/// with every tier done, its highest. The cards to claim come first, then those in progress, then those done, each
/// by its category's priority.
template <class Repo, class Quest>
std::vector<EventTaskRow> EventTaskRows(const EventTaskTrack<Repo, Quest>& tasks, int Quest::* reward,
                                        const std::string& rewardIcon, const EventAdvertCard& advert) {
    struct Tier {
        const Quest* quest;
        EventTaskState state;
    };
    std::vector<std::vector<Tier>> kinds;
    for (const Quest& quest : tasks.GetAllQuests()) {
        const auto kind =
            std::ranges::find_if(kinds, [&](const auto& tiers) { return tiers[0].quest->type == quest.type; });
        Tier tier{&quest, tasks.GetState(quest)};
        if (kind == kinds.end())
            kinds.push_back({tier});
        else
            kind->push_back(tier);
    }
    std::vector<std::pair<EventTaskRow, int>> cards;
    for (std::vector<Tier>& tiers : kinds) {
        std::ranges::stable_sort(tiers, [](const Tier& a, const Tier& b) {
            if (TaskStatePriority(a.state) != TaskStatePriority(b.state))
                return TaskStatePriority(a.state) < TaskStatePriority(b.state);
            return a.state == EventTaskState::Claimed ? a.quest->tier > b.quest->tier : a.quest->tier < b.quest->tier;
        });
        const Quest& quest = *tiers[0].quest;
        cards.push_back({{.id = quest.id,
                          .description = Loc::FormatWithFallback(LocKeys::LiveOpsQuest(EnumName(quest.type)),
                                                                 quest.description, quest.target),
                          .progress = tasks.GetProgress(quest.type),
                          .target = quest.target,
                          .rewardIcon = rewardIcon,
                          .rewardAmount = quest.*reward,
                          .state = tiers[0].state},
                         quest.categoryPriority});
    }
    std::ranges::stable_sort(cards, [](const auto& a, const auto& b) {
        return std::pair(TaskStatePriority(a.first.state), a.second) <
               std::pair(TaskStatePriority(b.first.state), b.second);
    });
    std::vector<EventTaskRow> rows;
    rows.push_back({.id = "watch_ad",
                    .description = Loc::Get("Common/WatchAd"),
                    .rewardIcon = advert.rewardIcon,
                    .rewardAmount = 1,
                    .state = advert.watched ? EventTaskState::Claimed : EventTaskState::Claimable,
                    .isWatchAd = true});
    for (auto& [row, priority] : cards) rows.push_back(std::move(row));
    return rows;
}

} // namespace vg
