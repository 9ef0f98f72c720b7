#pragma once

#include "core/enums/ChallengeType.h"
#include "liveops/events/EventTrackState.h"
#include "ui/popups/PopupBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vg {

/// One task of an event, as its popup lists it.
struct EventTaskRow {
    std::string id;
    std::string description;
    std::int64_t progress = 0;
    std::int64_t target = 0;
    std::string rewardIcon;
    int rewardAmount = 0;
    EventTaskState state = EventTaskState::Locked;
    /// The advert's card: watching pays, once.
    bool isWatchAd = false;
};

struct EventTaskPopupData {
    std::string title;
    /// The event's art above the list; the prefab's stays when none is given.
    std::string headerSprite;
    std::vector<EventTaskRow> rows;
    std::function<void(std::string id)> onClaim{};
    std::function<void()> onWatchAd{};
    /// Closes the list and leaves for the screen where the task is done, if the task has one.
    std::function<void(std::string id)> onGoNow{};
};

/// Whether a task of this kind is done somewhere the popup can lead to; a login is not.
inline bool CanGoNowFor(ChallengeType type) { return type != ChallengeType::Login; }

/// The tasks of a timed event, with their progress and a claim for each one done. The timed events share it.
class EventTaskPopup final : public PopupBase<EventTaskPopupData> {
public:
    explicit EventTaskPopup(Node& node);

    /// The least that a bar with any progress shows.
    static constexpr float MinimumFill = 0.03f;
    /// How full a task's bar is: empty for a task without a target or with nothing done.
    static float TaskFill(std::int64_t progress, std::int64_t target);

private:
    void OnShow(const EventTaskPopupData& data) override;
};

} // namespace vg
