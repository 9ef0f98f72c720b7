#pragma once

#include "liveops/events/EventTimeStatus.h"
#include "ui/popups/PopupBase.h"

#include <functional>
#include <string>

namespace vg {

struct ItemWheelIntroPopupData {
    std::string title;
    std::string description;
    std::string header; ///< A sprite's name.
    std::function<void()> onConfirm{};
    std::function<EventTimeStatus()> getTimeRemaining{};
};

/// Greets a new season of the prize wheel once, in its theme's words and pictures.
class ItemWheelIntroPopup final : public PopupBase<ItemWheelIntroPopupData> {
public:
    explicit ItemWheelIntroPopup(Node& node);

private:
    void OnShow(const ItemWheelIntroPopupData& data) override;
    void OnUpdate() override;

    int _lastDisplayedSeconds = -1;
};

} // namespace vg
