/*
 * Decides which passes are running, and starts, ends and claims from them. A timed pass runs while
 * the feature is available, its sku is on record as purchased and its stored expiry lies ahead of
 * the clock; ad-free rests on a lifetime flag instead. The bonus getters ask for this afresh at
 * each call, so a pass that runs out loses its effect without any further step.
 */
#include "shop/offers/monthly/MonthlyCardService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/PlayerDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"

#include <limits>

namespace vg {
namespace {

constexpr std::string_view Tag = "MONTHLY_CARD";

} // namespace

const MonthlyCardConfig& MonthlyCardService::Config() const { return _deps.section; }

// Gates every pass, bought or not. It goes by the highest level played, so a player who has once
// reached the start level keeps access.
bool MonthlyCardService::IsFeatureAvailable() const {
    return Config().isEnabled && _deps.player.GetData().maxPlayedLevel >= Config().triggerStartLevel;
}

std::string_view MonthlyCardService::GetSku(MonthlyPackType type) const {
    switch (type) {
    case MonthlyPackType::AdFree: return Config().adFreeSku;
    case MonthlyPackType::MonthlyCard: return Config().monthlyCardSku;
    case MonthlyPackType::VeilgateBooster: return Config().veilgateBoosterSku;
    }
    return {};
}

std::optional<MonthlyPackType> MonthlyCardService::FindType(std::string_view sku) const {
    // An empty product id must not match a pass whose sku is left unset.
    if (sku.empty()) return std::nullopt;
    for (const MonthlyPackType type :
         {MonthlyPackType::AdFree, MonthlyPackType::MonthlyCard, MonthlyPackType::VeilgateBooster})
        if (GetSku(type) == sku) return type;
    return std::nullopt;
}

bool MonthlyCardService::IsPurchased(MonthlyPackType type) const {
    const std::string_view sku = GetSku(type);
    return !sku.empty() && _deps.purchases.IsProductPurchased(sku);
}

// Not const, because asking about ad-free can store the lifetime flag for a player whose older
// timed pass is still running.
bool MonthlyCardService::IsActive(MonthlyPackType type) {
    if (!IsFeatureAvailable()) return false;
    if (type == MonthlyPackType::AdFree) return _deps.cards.IsAdFreeLifetime() || TryGrandfatherAdFreeLifetime();
    return IsTimedPassActive(type);
}

bool MonthlyCardService::IsTimedPassActive(MonthlyPackType type) const {
    const auto now = _deps.clock.TryGetUtcNow();
    const std::int64_t expiry = _deps.cards.GetExpiryTimestamp(type);
    // Without a time from the clock the pass counts as not running. The expiry second itself is
    // already outside: with an expiry of 1000, 999 is active and 1000 is not.
    return IsFeatureAvailable() && now && IsPurchased(type) && expiry != 0 && now->ToUnixSeconds() < expiry;
}

// Reads only the stored expiry, not the purchase or the feature gate, so time left doesn't by
// itself mean that the pass is active. Ad-free for life has no expiry to show and gives zero, as
// does an unavailable clock.
TimeSpan MonthlyCardService::GetTimeLeft(MonthlyPackType type) {
    const auto now = _deps.clock.TryGetUtcNow();
    const std::int64_t expiry = _deps.cards.GetExpiryTimestamp(type);
    if (!now || expiry == 0) return {};
    return std::max(TimeSpan(), DateTime::FromUnixSeconds(expiry) - *now);
}

// A pass of an older version removed adverts for a time. One still running becomes a pass for good.
bool MonthlyCardService::TryGrandfatherAdFreeLifetime() {
    const auto now = _deps.clock.TryGetUtcNow();
    const std::int64_t legacyEnd = _deps.cards.GetExpiryTimestamp(MonthlyPackType::AdFree);
    // All of these must hold, so an older pass that has run out is not turned into a lifetime one.
    // Once the flag is set, IsActive no longer gets here.
    if (!IsPurchased(MonthlyPackType::AdFree) || !now || legacyEnd == 0 || now->ToUnixSeconds() >= legacyEnd)
        return false;
    _deps.cards.SetAdFreeLifetime(true);
    GameLogger::Log(Tag, "[MonthlyCard] AdFree grandfathered to lifetime (legacy active window)");
    return true;
}

// Returns false, with nothing changed, only when a timed pass finds no time from the clock. It
// doesn't record a purchase, which IsActive also asks for in a timed pass.
bool MonthlyCardService::Activate(MonthlyPackType type) {
    if (type == MonthlyPackType::AdFree) {
        _deps.cards.SetAdFreeLifetime(true);
        GameLogger::Log(Tag, "[MonthlyCard] {0} activated (lifetime)", EnumName(type));
        return true;
    }
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) {
        GameLogger::LogError(Tag, "[MonthlyCard] Cannot activate {0}: time unavailable", EnumName(type));
        return false;
    }
    // To the end of the game day of purchase, and thirty game days more. A new purchase starts afresh.
    const DateTime expiry = GetGameDayStart(*now).AddDays(1 + SubscriptionDurationDays);
    // Overwrites any earlier expiry, so days left on a running pass are not added. Bought at any
    // hour of game day 1, the pass runs through game day 31 and ends as day 32 starts.
    _deps.cards.SetExpiry(type, expiry.ToUnixSeconds());
    if (type == MonthlyPackType::VeilgateBooster)
        _deps.analytics.LogEvent("veilgate_booster_activated",
                                 {{"source", "cheat"}, {"duration_days", SubscriptionDurationDays}});
    // Clears the last claim, so one made under an earlier card no longer stands on record for the
    // new one.
    if (type == MonthlyPackType::MonthlyCard) _deps.cards.SetLastClaimTimestamp(0);
    GameLogger::Log(Tag, "[MonthlyCard] {0} activated. Expires: {1}", EnumName(type), expiry.ToString());
    return true;
}

void MonthlyCardService::Deactivate(MonthlyPackType type) {
    if (type == MonthlyPackType::AdFree) {
        _deps.cards.SetAdFreeLifetime(false);
        _deps.cards.SetExpiry(type, 0);
        // The flag alone is not enough: with the purchase and a running expiry still on record,
        // the next IsActive would set it again.
        if (const std::string_view sku = GetSku(type); !sku.empty()) _deps.purchases.RemovePurchase(sku);
        GameLogger::Log(Tag, "[MonthlyCard] AdFree deactivated (lifetime cleared)");
        return;
    }
    _deps.cards.SetExpiry(type, 0);
    if (type == MonthlyPackType::MonthlyCard) _deps.cards.SetLastClaimTimestamp(0);
    GameLogger::Log(Tag, "[MonthlyCard] {0} deactivated", EnumName(type));
}

bool MonthlyCardService::CanClaimDailyReward() {
    // IsActive comes first, as it already requires a time from the clock for this pass before
    // GetUtcNow is read.
    return IsActive(MonthlyPackType::MonthlyCard) && _deps.cards.CanClaimDailyReward(_deps.clock.GetUtcNow());
}

// The claim is recorded before the rewards are returned, and nothing is granted here: the caller
// must grant them, because a second call finds the day's claim used. An empty optional means that
// there was nothing to claim.
std::optional<std::vector<Reward>> MonthlyCardService::ClaimDailyReward() {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now || !IsActive(MonthlyPackType::MonthlyCard) || !_deps.cards.CanClaimDailyReward(*now)) return std::nullopt;
    _deps.cards.SetLastClaimTimestamp(now->ToUnixSeconds());
    GameLogger::Log(Tag, "[MonthlyCard] Daily reward claimed: {0} gems, {1} betterKey", Config().dailyFreeGems,
                    Config().dailyFreeBetterKey);
    return std::vector{Reward::Gem(Config().dailyFreeGems), Reward::BetterKey(Config().dailyFreeBetterKey)};
}

int MonthlyCardService::GetExtraRerollCount() const {
    return IsTimedPassActive(MonthlyPackType::MonthlyCard) ? Config().dailyFreeExtraReroll : 0;
}

float MonthlyCardService::GetVeilgateMultiplier() const {
    return IsTimedPassActive(MonthlyPackType::VeilgateBooster) ? 1 + Config().veilgateBoosterExtraPercentage : 1.f;
}

int MonthlyCardService::GetVeilgateMaxCap(int currentCap) const {
    // While the booster runs the cap is the largest int, which stands for no limit; adding to it
    // would overflow.
    return IsTimedPassActive(MonthlyPackType::VeilgateBooster) ? std::numeric_limits<int>::max() : currentCap;
}

int MonthlyCardService::GetMaxEnergy(int baseMaxEnergy) const {
    // A base of 60 with the default bonus of 30 gives 90, and falls back to 60 once the pass ends.
    return IsTimedPassActive(MonthlyPackType::VeilgateBooster) ? baseMaxEnergy + Config().veilgateBoosterExtraEnergy
                                                               : baseMaxEnergy;
}

} // namespace vg
