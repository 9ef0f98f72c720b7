#pragma once

#include "base/signals/Router.h"
#include "core/messages/ShopMessages.h"
#include "ui/popups/PopupBase.h"

namespace vg {

/// While the subscription lasts, the popup gets out of the way when the player is sent to the shop.
inline Subscription CloseForShop(Router& router, Popup& popup) {
    return router.Subscribe<ScrollToShopSectionCommand>(popup.Bind([&popup] { popup.Hide(); }));
}

} // namespace vg
