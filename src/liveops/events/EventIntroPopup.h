#pragma once

#include "liveops/events/EventCountdown.h"
#include "liveops/events/EventTimeStatus.h"
#include "ui/popups/PopupBase.h"

#include <functional>
#include <string>

namespace vg {

struct EventIntroPopupData {
    std::string HeaderSprite;
    std::string EventName;
    /// Replaces the prefab's own words when given.
    std::string Description = {};
    std::function<void()> OnConfirm{};
    std::function<void()> OnClose{};
    std::function<EventTimeStatus()> GetTimeRemaining{};
};

/// Greets a new season of a timed event once, in its theme's words and pictures, with the time it has left.
class EventIntroPopup final : public PopupBase<EventIntroPopupData> {
public:
    explicit EventIntroPopup(Node& node);

    /// The close button, which the back key presses too, and the background leave without confirming.
    void OnClosePressed() override { HandleClose(); }

private:
    void HandleClose() { Answer(Data().OnClose); }
    void OnShow(const EventIntroPopupData& data) override;
    void OnUpdate() override;

    EventCountdown _countdown{"Common/EventEndsIn_2"};
};

} // namespace vg
