#pragma once

#include "data/offers/MonthlyCardDataRepo.h"
#include "meta/model/loadout/IEvolutionMultiplierService.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "meta/model/rewards/Reward.h"
#include "meta/services/energy/EnergyService.h"
#include "platform/ads/IAdFreePass.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class IAnalyticsService;
class ITimestampProvider;
class IapDataRepo;
class PlayerDataRepo;
struct MonthlyCardConfig;

/// The three passes: ad-free for good, and the monthly card and the booster for a month of game days. It answers
/// for their perks, which other features ask through small interfaces. Everything is worked out when asked, from the
/// stored times, the purchase records and the clock.
class MonthlyCardService final : public IFreeRerollProvider,
                                 public IVeilgateBoosterProvider,
                                 public IMaxEnergyOverride,
                                 public IAdFreePass {
public:
    static constexpr int SubscriptionDurationDays = 30;

    struct Deps {
        MonthlyCardDataRepo& cards;
        IapDataRepo& purchases;
        ITimestampProvider& clock;
        IAnalyticsService& analytics;
        const MonthlyCardConfig& section;
        const PlayerDataRepo& player;
    };
    explicit MonthlyCardService(Deps deps) : _deps(deps) {}

    [[nodiscard]] const MonthlyCardConfig& Config() const;
    [[nodiscard]] bool IsFeatureAvailable() const;
    [[nodiscard]] bool ShouldShowBadge() const { return IsFeatureAvailable(); }
    /// Empty when it isn't configured.
    [[nodiscard]] std::string_view GetSku(MonthlyPackType type) const;
    [[nodiscard]] std::optional<MonthlyPackType> FindType(std::string_view sku) const;
    [[nodiscard]] bool IsPurchased(MonthlyPackType type) const;
    /// May turn an ad-free pass of an older version, still running, into one for good.
    [[nodiscard]] bool IsActive(MonthlyPackType type);
    [[nodiscard]] bool CanPurchase(MonthlyPackType type) { return IsFeatureAvailable() && !IsActive(type); }
    /// Zero for a pass without a running window, or without a trusted time.
    [[nodiscard]] TimeSpan GetTimeLeft(MonthlyPackType type);

    /// False, storing nothing, without a trusted time for a timed pass.
    bool Activate(MonthlyPackType type);
    void Deactivate(MonthlyPackType type);

    [[nodiscard]] bool CanClaimDailyReward();
    /// Gems and a key, for the caller to grant; none when nothing may be claimed.
    std::optional<std::vector<Reward>> ClaimDailyReward();

    int GetExtraRerollCount() const override;
    float GetVeilgateMultiplier() const override;
    int GetVeilgateMaxCap(int currentCap) const override;
    int GetMaxEnergy(int baseMaxEnergy) const override;
    bool IsAdFree() override { return IsActive(MonthlyPackType::AdFree); }

private:
    bool TryGrandfatherAdFreeLifetime();
    bool IsTimedPassActive(MonthlyPackType type) const;

    Deps _deps;
};

} // namespace vg
