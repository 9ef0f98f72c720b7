#include "shop/offers/starter/StarterPackService.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "shop/offers/AutoOpenStep.h"
#include "shop/offers/starter/StarterPackConfig.h"
#include "shop/offers/starter/StarterPackHandler.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "STARTERPACK";
constexpr std::int64_t SecondsPerDay = 86400;

} // namespace

void StarterPackPurchaseService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _config = &_deps.section;
}

int StarterPackPurchaseService::GetGameDayIndex(DateTime utc) {
    return static_cast<int>((utc.ToUnixSeconds() - GameDayStartHour * 3600) / SecondsPerDay);
}

int StarterPackPurchaseService::GetGameDayIndexFromTimestamp(std::int64_t unixSeconds) {
    return GetGameDayIndex(DateTime::FromUnixSeconds(unixSeconds));
}

int StarterPackPurchaseService::GetUnlockedDay(std::string_view sku, DateTime now) const {
    const auto record = _deps.purchases.GetPurchaseRecord(sku);
    if (!record) return 0;
    return std::clamp(GetGameDayIndex(now) - GetGameDayIndexFromTimestamp(record->timestampUtc) + 1, 1, Days);
}

bool StarterPackPurchaseService::IsSkuPurchased(std::string_view sku) const {
    return _deps.purchases.IsProductPurchased(sku);
}

DayRewardState StarterPackPurchaseService::GetDayRewardState(std::string_view sku, int day) const {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now || !IsSkuPurchased(sku)) return DayRewardState::Locked;
    if (_deps.claims.IsDayClaimed(sku, day)) return DayRewardState::Claimed;
    return GetUnlockedDay(sku, *now) < day ? DayRewardState::Locked : DayRewardState::Claimable;
}

std::vector<Reward> StarterPackPurchaseService::ClaimDayReward(std::string_view sku, int day) {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!_config || !_config->isEnabled || !now) return {};
    if (!IsSkuPurchased(sku)) {
        GameLogger::LogWarning(Tag, "[StarterPack] Cannot claim - SKU not purchased: {0}", sku);
        return {};
    }
    if (_deps.claims.IsDayClaimed(sku, day)) {
        GameLogger::LogWarning(Tag, "[StarterPack] Cannot claim - day {0} already claimed for {1}", day, sku);
        return {};
    }
    if (const int unlocked = GetUnlockedDay(sku, *now); unlocked < day) {
        GameLogger::LogWarning(Tag, "[StarterPack] Cannot claim - day {0} not yet unlocked (current: {1}) for {2}", day,
                               unlocked, sku);
        return {};
    }
    const OfferConfig* tier = GetTierConfig(sku);
    if (!tier || day < 1 || day > std::ssize(tier->dailyRewards)) {
        GameLogger::LogWarning(Tag, "[StarterPack] Cannot claim - invalid day {0} for {1}", day, sku);
        return {};
    }
    if (!_deps.claims.SetDayClaimed(sku, day, true)) {
        GameLogger::LogWarning(Tag, "[StarterPack] Failed to record claim for day {0} of {1}", day, sku);
        return {};
    }
    std::vector<Reward> granted =
        _deps.grants.Grant(_deps.rewards.Create(tier->dailyRewards[day - 1].rewards), std::string_view(sku));
    GameLogger::Log(Tag, "[StarterPack] Claimed day {0} rewards for {1}", day, sku);
    return granted;
}

bool StarterPackPurchaseService::HasAnyClaimableRewards() const {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return false;
    for (const OfferConfig& tier : GetTierConfigs()) {
        if (!IsSkuPurchased(tier.sku)) continue;
        for (int day = 1; day <= GetUnlockedDay(tier.sku, *now); ++day)
            if (!_deps.claims.IsDayClaimed(tier.sku, day)) return true;
    }
    return false;
}

Future<PurchaseResult> StarterPackPurchaseService::Purchase(std::string sku) {
    return _deps.tasks.Spawn(Buy(std::move(sku)));
}

// Nothing is granted here: the days are claimed from the popup, counted from the purchase's record.
Task<PurchaseResult> StarterPackPurchaseService::Buy(std::string sku) {
    PurchaseResult result = co_await _deps.store.Purchase(sku);
    if (result) {
        _deps.claims.EnsureClaimState(sku);
        GameLogger::Log(Tag, "[StarterPack] Purchase completed: {0}", sku);
    }
    co_return result;
}

std::span<const OfferConfig> StarterPackPurchaseService::GetTierConfigs() const {
    return _config ? std::span<const OfferConfig>(_config->tierConfigs) : std::span<const OfferConfig>();
}

const OfferConfig* StarterPackPurchaseService::GetTierConfig(std::string_view sku) const {
    const auto tiers = GetTierConfigs();
    const auto tier = std::ranges::find(tiers, sku, &OfferConfig::sku);
    return tier == tiers.end() ? nullptr : &*tier;
}

std::string StarterPackPurchaseService::GetTierPrice(std::string_view sku) const {
    return _deps.store.GetProductPrice(sku);
}

void StarterPackService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _config = &_deps.section;
    GameLogger::Log(
        Tag, "[StarterPack] Config loaded: enabled={0}, triggerLevel={1}, duration={2}d, cooldown={3}h, tiers={4}",
        _config->isEnabled, _config->triggerStartLevel, _config->offerDurationDays, _config->autoPopupCooldownHours,
        _config->tierConfigs.size());
}

bool StarterPackService::IsFeatureEnabled() const { return _config && _config->isEnabled; }

bool StarterPackService::IsTimeAvailable() const { return _config && _deps.clock.TryGetUtcNow(); }

bool StarterPackService::HasUnpurchasedOffers() const {
    return std::ranges::any_of(_deps.tiers.GetTierConfigs(),
                               [this](const OfferConfig& tier) { return !_deps.tiers.IsSkuPurchased(tier.sku); });
}

void StarterPackService::Tick() {
    if (!_config) return;
    if (!_deps.pack.IsUnlocked()) {
        EvaluateUnlockConditions();
    } else {
        // A sale that the record holds stands as it is.
        _deps.pack.EndRebuild();
        BringBackAnEndAhead();
    }
}

void StarterPackService::BringBackAnEndAhead() {
    // No sale that opens now ends later than this: an end beyond it was reckoned from a time the clock has since let
    // go of, and would keep the pack on sale for as long.
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return;
    const std::int64_t latest = CalculateEndTimestamp(*now);
    if (_deps.pack.GetEndTimestamp() <= latest) return;
    _deps.pack.RecordUnlock(latest);
    GameLogger::LogWarning(Tag, "[StarterPack] The sale ended too late; it now ends at {0}",
                           DateTime::FromUnixSeconds(latest).ToString("yyyy-MM-dd HH:mm 'UTC'"));
}

void StarterPackService::EvaluateUnlockConditions() {
    const auto now = _deps.clock.TryGetUtcNow();
    const int chapter = _deps.player.GetData().maxPlayedLevel;
    if (!now) return;
    // A record that this start did not find as it was saved may have held a sale already: the player's way through
    // the chapters says when it opened, so that it ends as it would have, neither again nor sooner. It is saved once
    // that is settled here, with what it settles; before, a player short of the pack's chapter has had no sale.
    const Guard rebuilt([this] { _deps.pack.EndRebuild(); });
    if (!IsFeatureEnabled() || chapter < _config->triggerStartLevel) return;
    const std::int64_t end = CalculateEndTimestamp(*now);
    if (!_deps.pack.WasReadAsSaved()) {
        if (const auto opened = _deps.player.FirstReached(_config->triggerStartLevel)) {
            const std::int64_t endAsOpened = CalculateEndTimestamp(DateTime::FromUnixSeconds(*opened));
            if (endAsOpened != end) {
                _deps.pack.RecordUnlock(endAsOpened);
                GameLogger::LogWarning(Tag, "[StarterPack] No record of the pack, which opened at {0}: it ends at {1}",
                                       DateTime::FromUnixSeconds(*opened).ToString("yyyy-MM-dd HH:mm 'UTC'"),
                                       DateTime::FromUnixSeconds(endAsOpened).ToString("yyyy-MM-dd HH:mm 'UTC'"));
                return;
            }
        } else if (HasHadPack(chapter)) {
            // With no such time, as in a save older than it: the pack ends now, as it must have ended before.
            _deps.pack.RecordUnlock(now->ToUnixSeconds());
            GameLogger::LogWarning(
                Tag, "[StarterPack] No record of the pack at chapter {0}, which has had one: it stays over", chapter);
            return;
        }
    }
    _deps.pack.RecordUnlock(end);
    GameLogger::Log(Tag, "[StarterPack] Unlocked via {0} at chapter {1}. Expires at {2}", "level_reached", chapter,
                    DateTime::FromUnixSeconds(end).ToString("yyyy-MM-dd HH:mm 'UTC'"));
}

bool StarterPackService::HasHadPack(int chapter) const {
    // The pack opens at the menu that follows the battle reaching its chapter, and a battle raises the chapter by one:
    // a player beyond it has been offered the pack already. So has one who bought a tier.
    if (chapter > _config->triggerStartLevel) return true;
    return std::ranges::any_of(_config->tierConfigs,
                               [this](const OfferConfig& tier) { return _deps.tiers.IsSkuPurchased(tier.sku); });
}

std::int64_t StarterPackService::CalculateEndTimestamp(DateTime now) const {
    const DateTime last = now.AddDays(_config ? _config->offerDurationDays : 0);
    return GetGameDayStart(last).AddDays(1).ToUnixSeconds();
}

bool StarterPackService::IsExpired(DateTime now) const {
    const std::int64_t end = _deps.pack.GetEndTimestamp();
    return end != 0 && now.ToUnixSeconds() >= end;
}

TimeSpan StarterPackService::GetTimeUntilExpiry() const {
    const auto now = _deps.clock.TryGetUtcNow();
    const std::int64_t end = _deps.pack.GetEndTimestamp();
    if (!now || end == 0) return {};
    return std::max(TimeSpan(), DateTime::FromUnixSeconds(end) - *now);
}

// Claims stay reachable after the sale, and an offer counts as on sale while the time can't be checked.
bool StarterPackService::ShouldShowBadge() const {
    if (!IsFeatureEnabled() || !_deps.pack.IsUnlocked()) return false;
    if (_deps.tiers.HasAnyClaimableRewards()) return true;
    const auto now = _deps.clock.TryGetUtcNow();
    return !now || !IsExpired(*now);
}

LobbyActions StarterPackService::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    const auto now = _deps.clock.TryGetUtcNow();
    if (source != ActionTriggerSource::LobbyOpen || !ShouldShowBadge() || !now ||
        !IsAutoOpenDue(_deps.pack.GetLastAutoPopupTimestamp(), *now,
                       {.cooldownHours = double(_config->autoPopupCooldownHours)}))
        return {};
    return AutoOpenStep(
        blocker, "StarterPackLobbyAction", LobbyPriority::StarterPack, [this] { RecordAutoPopupShown(); },
        [this] { return OpenPopup(); });
}

void StarterPackService::RecordAutoPopupShown() {
    if (const auto now = _deps.clock.TryGetUtcNow()) _deps.pack.RecordAutoPopupShown(now->ToUnixSeconds());
}

Task<> StarterPackService::OpenPopup() { co_await _deps.popup.Execute(); }

} // namespace vg
