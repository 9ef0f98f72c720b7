/*
 * Fills the lobby badge from two services, the pack's for visibility and time left and the tiers'
 * for claimable days, and opens the popup on a tap.
 */
#include "shop/offers/starter/StarterPackBadge.h"

#include "platform/analytics/UIAnalytics.h"
#include "shop/offers/starter/StarterPackHandler.h"
#include "shop/offers/starter/StarterPackService.h"

namespace vg {
namespace {

constexpr auto StarterPackBadgeOpen = UIAnalytics::Tap::Sent("starter_pack_badge_open");

} // namespace

LobbyBadgeInfo StarterPackBadge::Info() const {
    return {.name = "starterPackBadge", .side = BadgeSide::Right, .tapName = StarterPackBadgeOpen, .needsClock = true};
}

// A claimable day keeps this true after the sale ends, while the feature is enabled.
bool StarterPackBadge::IsVisible() { return _deps.pack.ShouldShowBadge(); }

bool StarterPackBadge::HasNotification() const { return _deps.tiers.HasAnyClaimableRewards(); }

// Empty once the sale is over.
std::string_view StarterPackBadge::Caption() const { return _countdown.Show(_deps.pack.GetTimeUntilExpiry()); }

Task<> StarterPackBadge::Open() { co_await _deps.popup.Execute(); }

} // namespace vg
