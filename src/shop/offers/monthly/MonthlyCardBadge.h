#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class DailyGemsService;
class ITimestampProvider;
class MonthlyCardService;
class MonthlyCardsPopupHandler;

/// The passes in the lobby. Its dot lights while the monthly card or the daily gems have something to take.
class MonthlyCardBadge final : public ILobbyBadge {
public:
    struct Deps {
        MonthlyCardService& cards;
        DailyGemsService& dailyGems;
        ITimestampProvider& clock;
        Factory<MonthlyCardsPopupHandler> popup;
    };
    explicit MonthlyCardBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/monthly_card"; }
    std::string_view Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
};

} // namespace vg
