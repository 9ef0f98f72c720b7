#pragma once

#include "base/time/DateTime.h"
#include "battle/context/IRevivalService.h"
#include "core/boot/BootListeners.h"

namespace vg {

class IAnalyticsService;
class ITimestampProvider;
class InventoryDataRepo;
class RevivalDataRepo;

/// The prices of a revival: one of the day's few adverts, gems, or a revival coin. It lasts as long as the app.
class RevivalService final : public IRevivalService, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        RevivalDataRepo& revivals;
        InventoryDataRepo& inventory;
        IAnalyticsService& analytics;
        ITimestampProvider& clock;
    };
    explicit RevivalService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

    bool CanReviveWithAd(DateTime utcNow) override;
    bool ConsumeAdRevival(DateTime utcNow);
    int GetDailyRevivalsRemaining();
    [[nodiscard]] int MaxDailyRevivals() const;

    int GemRevivalCost() const override;
    [[nodiscard]] bool CanReviveWithGems() const;
    bool ConsumeGemRevival();

    [[nodiscard]] bool CanReviveWithRevivalCoin() const { return GetRevivalCoinCount() > 0; }
    [[nodiscard]] int GetRevivalCoinCount() const;
    bool ConsumeCoinRevival();

private:
    void StartNewDayIfDue(DateTime utcNow);

    Deps _deps;
    bool _revivalPackEnabled = false;
};

} // namespace vg
