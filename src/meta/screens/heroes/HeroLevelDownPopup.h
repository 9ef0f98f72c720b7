#pragma once

#include "core/enums/HeroEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>

namespace vg {

struct HeroLevelDownPopupData {
    std::string heroId;
    HeroTier tier = HeroTier::Normal;
    int currentLevel = 0;
    std::string scrollIcon;
    int refundAmount = 0;
    std::function<void()> onConfirm;
};

/// Asks before a hero goes back to level 1, and shows the scrolls that come back.
class HeroLevelDownPopup final : public PopupBase<HeroLevelDownPopupData> {
public:
    static constexpr PopupKey Key = "Popup_HeroLevelDown";

    explicit HeroLevelDownPopup(Node& node);

private:
    void OnShow(const HeroLevelDownPopupData& data) override;
};

} // namespace vg
