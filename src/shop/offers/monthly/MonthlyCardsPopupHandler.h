#pragma once

#include "base/container/Handler.h"
#include "data/offers/MonthlyCardDataRepo.h"

#include <memory>

namespace vg {

class DailyGemsDataRepo;
class HeaderOverlay;
class MonthlyCardsHandler;
class PopupLoader;
struct MonthlyCardsPopupData;

/// One visit to the passes: buying one, the monthly card's daily claim, and the daily gems.
class MonthlyCardsPopupHandler final : public Handler {
public:
    struct Deps {
        Factory<MonthlyCardsHandler> handlers;
        PopupLoader& popups;
        MonthlyCardDataRepo& cardData;
        DailyGemsDataRepo& dailyGemsData;
        HeaderOverlay& header;
    };
    explicit MonthlyCardsPopupHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed.
    Task<> Execute();

private:
    MonthlyCardsPopupData BuildPopupData();

    Deps _deps;
    std::shared_ptr<MonthlyCardsHandler> _cards;
};

} // namespace vg
