#pragma once

#include "core/enums/CollectableIconType.h"
#include "ui/popups/PopupBase.h"

namespace vg {

/// Which currency ran short, and where the player is led to get more.
struct InsufficientCurrencyPopupData {
    CollectableIconType currencyType = CollectableIconType::Coin;
    /// These two are carried for the opener, and not shown.
    int required = 0;
    std::string context{};
    /// Leads the player to where there is more.
    std::function<void()> onSubmit{};
};

/// Says that coins, gems or energy are short, and offers a way to get more.
class InsufficientCurrencyPopup final : public PopupBase<InsufficientCurrencyPopupData> {
public:
    explicit InsufficientCurrencyPopup(Node& node);

    void OnClosePressed() override;

private:
    void OnShow(const InsufficientCurrencyPopupData& data) override;
    void OnGoToShopClicked();
};

} // namespace vg
