#pragma once

#include "meta/kit/items/ItemDetails.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupBase.h"

namespace vg {

class ItemDetailBody;

/// The items that the popup shows, one at a time, and the names under which it reports taps.
struct ItemInfoPopupData {
    /// Not empty. The first is selected.
    std::vector<ItemDetails> items;
    /// The buttons that switch between the items.
    bool showBottomSection = false;
    /// Names for the tap tracker; what is empty isn't reported.
    UIAnalytics::Tap selectTap = {};
    UIAnalytics::Tap closeTap = {};
};

/// Tells of gear or runes that the player needn't own, such as what a chest can hold. Open it through
/// `ItemInfoService`.
class ItemInfoPopup final : public PopupBase<ItemInfoPopupData> {
public:
    explicit ItemInfoPopup(Node& node);

    void OnClosePressed() override;

private:
    void OnShow(const ItemInfoPopupData& data) override;
    void Select(std::size_t index);

    ItemDetailBody& _body;
    std::vector<Node*> _buttons;
};

} // namespace vg
