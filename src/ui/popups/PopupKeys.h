#pragma once

#include "ui/popups/PopupKey.h"

/// The keys of the kit's own popups, which any feature may open. A popup that belongs to one feature carries its key
/// in its class instead, or, when the feature dresses a shared class its own way, beside the code that opens it.
namespace vg::PopupKeys {

inline constexpr PopupKey ConfirmationPopup = "Popup_Confirmation";
inline constexpr PopupKey SettingsPopup = "Popup_Settings";
inline constexpr PopupKey TooltipPopup = "Popup_Tooltip";
inline constexpr PopupKey NotificationPermissionPopup = "Popup_NotificationPermission";
inline constexpr PopupKey InsufficientCurrencyPopup = "InsufficientCurrencyPopup";
inline constexpr PopupKey RateUsPopup = "Popup_RateUs";
inline constexpr PopupKey EventInfoPopup = "Popup_EventInfo";
inline constexpr PopupKey EventPurchasePopup = "Popup_EventPurchase";
inline constexpr PopupKey NewFeaturesPopup = "Popup_NewFeatures";
inline constexpr PopupKey HighlightPopup = "Popup_Highlight";

// The reward popup's class is the rewards' own, but the menu's tutorial, the battle's coin wheel and the rewards'
// handlers all open it, so its key stays here with the kit's.
inline constexpr PopupKey RewardPopup = "Popup_Reward";

} // namespace vg::PopupKeys
