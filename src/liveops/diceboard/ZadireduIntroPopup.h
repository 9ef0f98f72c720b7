#pragma once

#include "liveops/events/EventTimeStatus.h"
#include "ui/popups/PopupBase.h"

#include <functional>
#include <string>

namespace vg {

struct ZadireduIntroPopupData {
    std::string ThemeKey;
    std::function<void()> OnConfirm{};
    std::function<EventTimeStatus()> GetTimeRemaining{};
};

/// Greets a new season of the dice board once, in its theme's words and pictures.
class ZadireduIntroPopup final : public PopupBase<ZadireduIntroPopupData> {
public:
    explicit ZadireduIntroPopup(Node& node);

private:
    void OnShow(const ZadireduIntroPopupData& data) override;
    void OnUpdate() override;

    int _lastDisplayedSeconds = -1;
};

} // namespace vg
