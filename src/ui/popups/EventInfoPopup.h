#pragma once

#include "engine/ui/Label.h"
#include "ui/popups/PopupBase.h"

namespace vg {

/// An empty text leaves what the popup showed before.
struct EventInfoPopupData {
    std::string title;
    std::string infoText;
};

/// Explains a live event in the event's own words.
class EventInfoPopup final : public PopupBase<EventInfoPopupData> {
public:
    explicit EventInfoPopup(Node& node) : PopupBase(node) {
        OnTap("backgroundButton", [this] { OnClosePressed(); });
    }

private:
    void OnShow(const EventInfoPopupData& data) override {
        if (!data.title.empty()) Find<Label>("titleText").SetText(data.title);
        if (!data.infoText.empty()) Find<Label>("infoText").SetText(data.infoText);
    }
};

} // namespace vg
