#pragma once

#include "shop/offers/limited/LimitedTimeOfferHandler.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// A stream's offers under its theme, with the time left in the cycle and what is left of each offer.
class LimitedTimeOfferPopup final : public PopupBase<LimitedTimeOfferPopupData> {
public:
    static constexpr PopupKey Key = "Popup_LimitedTimeOfferEquipment";

    /// The index of a theme; the generic one for a key that names none.
    static int ResolveThemeIndex(std::string_view key);

    explicit LimitedTimeOfferPopup(Node& node);

    void Refresh(LimitedTimeOfferPopupData data);

private:
    void OnShow(const LimitedTimeOfferPopupData& data) override;
    void OnUpdate() override;
    void RefreshViews();

    std::int64_t _shownSeconds = -1;
};

} // namespace vg
