/*
 * Describes the lobby badge of the passes and opens their popup. Visibility and the dot are worked
 * out from the card and daily gems services at each call, with nothing cached here.
 */
#include "shop/offers/monthly/MonthlyCardBadge.h"

#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "shop/offers/monthly/MonthlyCardsPopupHandler.h"

namespace vg {
namespace {

constexpr auto MonthlyCardBadgeOpen = UIAnalytics::Tap::Sent("monthly_card_badge_open");

} // namespace

LobbyBadgeInfo MonthlyCardBadge::Info() const {
    return {.name = "monthlyCardBadge",
            .side = BadgeSide::Right,
            .tapName = MonthlyCardBadgeOpen,
            .needsClock = true,
            .raisesHeader = true};
}

bool MonthlyCardBadge::IsVisible() { return _deps.cards.ShouldShowBadge(); }

bool MonthlyCardBadge::HasNotification() const {
    // The card's own reward is asked first and is enough to light the dot. The daily gems need a
    // time from the clock, so without one they leave it dark, even if a free or advert claim is
    // waiting.
    if (_deps.cards.CanClaimDailyReward()) return true;
    const auto now = _deps.clock.TryGetUtcNow();
    return now && (_deps.dailyGems.GetButtonState(*now) == DailyGemsButtonState::Free ||
                   _deps.dailyGems.GetAdClaimsRemaining(*now) > 0);
}

std::string_view MonthlyCardBadge::Caption() const { return Loc::View("MonthlyCards/Badge"); }

Task<> MonthlyCardBadge::Open() { co_await _deps.popup.Execute(); }

} // namespace vg
