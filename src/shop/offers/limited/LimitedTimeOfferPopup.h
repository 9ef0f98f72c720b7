#pragma once

#include "shop/offers/limited/LimitedTimeOfferHandler.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <limits>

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

    /// Below any count of seconds, so that the first is always written.
    static constexpr std::int64_t NothingShown = std::numeric_limits<std::int64_t>::min();

    std::int64_t _shownSeconds = NothingShown;
};

} // namespace vg
