#pragma once

#include "base/records/EnumNames.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/events/EventTaskPopup.h"
#include "liveops/events/EventTaskTrack.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vg {

/// What an event's advert card shows: the reward it pays once a day, and whether that was taken.
struct EventAdvertCard {
    std::string rewardIcon;
    bool watched = false;
};

/// The rows of an event's task popup: the advert's card, then the tasks, each paying `reward` of the currency drawn as
/// `rewardIcon`. After the card come those to claim, then those in progress, then those done, each as the list has it.
template <class Repo, class Quest>
std::vector<EventTaskRow> EventTaskRows(const EventTaskTrack<Repo, Quest>& tasks, int Quest::* reward,
                                        const std::string& rewardIcon, const EventAdvertCard& advert) {
    std::vector<EventTaskRow> rows;
    rows.push_back({.id = "watch_ad",
                    .description = Loc::Get("Common/WatchAd"),
                    .rewardIcon = advert.rewardIcon,
                    .rewardAmount = 1,
                    .state = advert.watched ? EventTaskState::Claimed : EventTaskState::Claimable,
                    .isWatchAd = true});
    for (const Quest& quest : tasks.GetAllQuests())
        rows.push_back({.id = quest.id,
                        .description = Loc::Format(LocKeys::LiveOpsQuest(EnumName(quest.type)), quest.target),
                        .progress = tasks.GetProgress(quest.type),
                        .target = quest.target,
                        .rewardIcon = rewardIcon,
                        .rewardAmount = quest.*reward,
                        .state = tasks.GetState(quest),
                        .canGoNow = CanGoNowFor(quest.type)});
    std::ranges::stable_sort(rows.begin() + 1, rows.end(), {}, [](const EventTaskRow& row) {
        return row.state == EventTaskState::Claimable ? 0 : row.state == EventTaskState::Locked ? 1 : 2;
    });
    return rows;
}

} // namespace vg
