/*
 * Runs one visit to the passes popup: it makes a MonthlyCardsHandler, builds the data from it, and
 * shows the popup until it closes. A change in the card data or in the daily gems data rebuilds
 * the whole data, so the buttons needn't redraw anything after a claim.
 */
#include "shop/offers/monthly/MonthlyCardsPopupHandler.h"

#include "data/shop/DailyGemsDataRepo.h"
#include "shop/offers/OfferPopupSession.h"
#include "shop/offers/monthly/MonthlyCardsHandler.h"
#include "shop/offers/monthly/MonthlyCardsPopup.h"

namespace vg {

Task<> MonthlyCardsPopupHandler::Execute() {
    // Has to come before the first BuildPopupData, which dereferences it. It is kept as a member
    // because the popup's callbacks refer to it for the whole visit.
    _cards = _deps.handlers.Create();
    OfferPopupSession<MonthlyCardsPopup> session(_deps.popups);
    // Both sources are needed: a card claim and a daily gems claim are stored in different
    // repositories.
    session.RefreshOn(_deps.cardData.OnDataChanged, [this] { return BuildPopupData(); });
    session.RefreshOn(_deps.dailyGemsData.OnDataChanged, [this] { return BuildPopupData(); });
    session.RaiseHeader(_deps.header);
    co_await session.Show(BuildPopupData());
}

MonthlyCardsPopupData MonthlyCardsPopupHandler::BuildPopupData() {
    MonthlyCardsHandler& cards = *_cards;
    return {.adFree = cards.BuildAdFreeSection(),
            .monthlyCard = cards.BuildMonthlyCardSection(),
            .booster = cards.BuildVeilgateBoosterSection(),
            .dailyGifts = cards.BuildDailyGiftsSection(),
            .onPurchase = Bind([&cards](MonthlyPackType type) { cards.HandlePurchase(type); }),
            .onClaimMonthlyCard = Bind(&cards, &MonthlyCardsHandler::HandleClaim),
            .onClaimDailyGems = Bind(&cards, &MonthlyCardsHandler::HandleDailyGiftsClaim),
            .onClaimAdGems = Bind(&cards, &MonthlyCardsHandler::HandleDailyGemsAdClaim)};
}

} // namespace vg
