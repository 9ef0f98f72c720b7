/*
 * Runs the piggy bank from kills to payout. Flushed kills raise the stored fill, a full bank gets
 * a break window, and a window that runs out leads to the last chance. The phase is not stored:
 * GetPhase derives it from the configuration, the player's level, the clock and the stored
 * timestamps, and most other methods start from it. Buying is split in two: the service starts the
 * store purchase, while PiggyBankPurchaseListener grants the gems and empties the bank when the
 * product is delivered. Both do nothing useful until OnConfigCompleted has given them their
 * section.
 */
#include "shop/offers/piggy/PiggyBankService.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/TrackingMessages.h"
#include "core/time/ITimestampProvider.h"
#include "data/offers/PiggyBankDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "shop/offers/AutoOpenStep.h"
#include "shop/offers/piggy/PiggyBankAnalytics.h"
#include "shop/offers/piggy/PiggyBankConfig.h"
#include "shop/offers/piggy/PiggyBankHandler.h"
#include "shop/offers/piggy/PiggyBankRewardSources.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PIGGYBANK";

/// Kills from an empty bank to a full one. Both factors come from outside, so the product is taken wide.
std::int64_t KillSpan(const PiggyBankConfig& config) {
    // With 10 kills for each gem and a bank from 100 to 500 gems, this is 10 * 400 = 4000 kills.
    return static_cast<std::int64_t>(config.enemyToGem) *
           (static_cast<std::int64_t>(config.fullGemAmount) - config.startGemAmount);
}

} // namespace

// Kills that arrive before the configuration are dropped, because GetPhase answers Locked until
// then.
PiggyBankService::PiggyBankService(Deps deps) : _deps(std::move(deps)) {
    _kills = _deps.router.Subscribe<EnemyKillsFlushedCommand>(
        [this](const EnemyKillsFlushedCommand& command) { AddKills(command.killCount); });
}

void PiggyBankService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) { _config = &_deps.section; }

const PiggyBankConfig* PiggyBankService::UsableConfig() const {
    // A positive span rules out a zero enemyToGem, which AddKills divides by, and a zero span,
    // which it divides by too.
    return _config && KillSpan(*_config) > 0 ? _config : nullptr;
}

// The order of the tests decides: a cooldown hides a window, and a window that has run out
// outranks the fill. With a break end of 5000, a full bank is Full at 4999 and in its last chance
// at 5000. When the time is unknown, a stored cooldown is taken to be still running, and a full
// bank stays Full because nothing can show that its window is over.
PiggyBankPhase PiggyBankService::GetPhase() const {
    const PiggyBankConfig* config = UsableConfig();
    if (!config || !config->isFeatureActive || _deps.player.GetData().level < config->unlockLevel)
        return PiggyBankPhase::Locked;
    const PiggyBankData& bank = _deps.bank.GetData();
    if (const auto now = _deps.clock.TryGetUtcNow()) {
        const std::int64_t seconds = now->ToUnixSeconds();
        if (bank.cooldownEndTimestamp != 0 && seconds < bank.cooldownEndTimestamp) return PiggyBankPhase::Cooldown;
        if (bank.breakEndTimestamp != 0 && seconds >= bank.breakEndTimestamp) return PiggyBankPhase::LastChance;
    } else if (bank.cooldownEndTimestamp != 0) {
        return PiggyBankPhase::Cooldown;
    }
    return bank.fillPercent >= 1 ? PiggyBankPhase::Full : PiggyBankPhase::Filling;
}

bool PiggyBankService::IsUnlocked() const {
    const PiggyBankPhase phase = GetPhase();
    return phase == PiggyBankPhase::Filling || phase == PiggyBankPhase::Full || phase == PiggyBankPhase::LastChance;
}

void PiggyBankService::Tick() {
    // Both steps below read _config without a check of their own and rely on this one.
    if (!UsableConfig()) return;
    TryStampFull();
    TryClearCooldown();
}

void PiggyBankService::TryStampFull() {
    const PiggyBankData& bank = _deps.bank.GetData();
    const auto now = _deps.clock.TryGetUtcNow();
    // An end that is already set is kept, so the window does not start over on each tick. If the
    // time is unknown, a later tick tries again.
    if (bank.breakEndTimestamp != 0 || bank.fillPercent < 1 || !now) return;
    // Widened before the multiplication; 2880 minutes become 172800 seconds.
    _deps.bank.SetBreakEnd(now->ToUnixSeconds() + static_cast<std::int64_t>(_config->fullDurationMinutes) * 60);
    GameLogger::Log(Tag, "[PiggyBank] Bank full — break window started");
}

void PiggyBankService::TryClearCooldown() {
    const PiggyBankData& bank = _deps.bank.GetData();
    const auto now = _deps.clock.TryGetUtcNow();
    if (bank.cooldownEndTimestamp == 0 || !now) return;
    // No cooldown lasts longer than the longer of the two: one that ends later was not stored by this game, and
    // would keep the bank shut for good.
    const std::int64_t longest =
        static_cast<std::int64_t>(std::max(_config->purchasePiggyCooldown, _config->lastChancePiggyCooldown)) * 60;
    // If the two cooldowns are 60 and 30 minutes, the longest is 3600 seconds, and an end 10000
    // seconds ahead is pulled back to 3600.
    if (bank.cooldownEndTimestamp - now->ToUnixSeconds() > longest) {
        _deps.bank.SetCooldownEnd(now->ToUnixSeconds() + longest);
        GameLogger::LogWarning(Tag, "[PiggyBank] A cooldown ended too late; it now ends in {0} minutes", longest / 60);
    }
    if (now->ToUnixSeconds() < bank.cooldownEndTimestamp) return;
    _deps.bank.SetCooldownEnd(0);
    GameLogger::Log(Tag, "[PiggyBank] Cooldown over — bank filling again");
}

void PiggyBankService::AddKills(int amount) {
    const PiggyBankPhase phase = GetPhase();
    if (amount < 1 || phase == PiggyBankPhase::Locked || phase == PiggyBankPhase::Cooldown) return;
    // Not null here: without a usable configuration the phase is Locked, and the method has
    // returned.
    const PiggyBankConfig& config = *UsableConfig();
    if (phase != PiggyBankPhase::Filling) {
        // A full bank takes no more kills, so they are just reported, in whole gems: 25 kills at
        // 10 for each gem count as 2.
        LogAnalytics("overflow", amount / config.enemyToGem);
        return;
    }
    const float fill = _deps.bank.GetData().fillPercent;
    // Kept for GetRunBannerData, which shows the bank growing from this fill to the present one.
    _runStartFill = fill;
    const int payoutBefore = config.GetPayoutAt(fill);
    // With a span of 4000, 2000 kills add 0.5, so a bank at 0.75 stops at 1 instead of reaching
    // 1.25.
    const float newFill = std::min(1.f, fill + static_cast<float>(amount) / static_cast<float>(KillSpan(config)));
    _deps.bank.SetFill(newFill);
    // Starts the window at once rather than on the next tick.
    if (newFill >= 1) TryStampFull();
    GameLogger::Log(Tag, "[PiggyBank] +{0} kills, fill {1:.1f}%", amount, newFill * 100);
    const int payoutAfter = config.GetPayoutAt(newFill);
    // Logged after the new fill is stored, because LogAnalytics reads the fill and payout from the
    // bank.
    LogAnalytics("progress", payoutAfter - payoutBefore);
    if (newFill >= 1)
        if (const int overflow = amount / config.enemyToGem + payoutBefore - payoutAfter; overflow > 0)
            LogAnalytics("overflow", overflow);
}

// The seconds left are 0 when the window has not started, has run out, or cannot be measured for
// want of a time; isExpired tells the last chance apart. Without a usable configuration the state
// is all defaults.
PiggyBankState PiggyBankService::GetState() const {
    const PiggyBankConfig* config = UsableConfig();
    if (!config) return {};
    const PiggyBankData& bank = _deps.bank.GetData();
    std::int64_t remaining = 0;
    if (const auto now = _deps.clock.TryGetUtcNow(); now && bank.breakEndTimestamp != 0)
        remaining = std::max<std::int64_t>(0, bank.breakEndTimestamp - now->ToUnixSeconds());
    return {.fillPercent = bank.fillPercent,
            .gemPayout = config->GetPayoutAt(bank.fillPercent),
            .startGemAmount = config->startGemAmount,
            .fullGemReward = config->fullGemAmount,
            .isFull = bank.fillPercent >= 1,
            .isExpired = GetPhase() == PiggyBankPhase::LastChance,
            .remainingBreakSeconds = remaining};
}

// A bank that is still filling can be broken for what it holds.
bool PiggyBankService::CanBreak() const {
    // The comparison relies on the order of PiggyBankPhase: Locked and Cooldown must stay before
    // Filling. The time must be known as well, since the cooldown after a purchase can be started
    // only then.
    const PiggyBankPhase phase = GetPhase();
    return !_purchaseInFlight && phase >= PiggyBankPhase::Filling && UsableConfig() &&
           !UsableConfig()->productId.empty() && _deps.clock.TryGetUtcNow();
}

std::string PiggyBankService::GetBreakPrice() const {
    return _config ? _deps.store.GetProductPrice(_config->productId) : std::string(IapService::NoPrice);
}

Future<PurchaseResult> PiggyBankService::PurchaseBreak() {
    // Logged before the check, so refused taps are counted too.
    LogAnalytics("tap_purchase");
    if (!CanBreak()) {
        const TaskSource<PurchaseResult> refusal;
        refusal.Complete(PurchaseResult{});
        return refusal.GetFuture();
    }
    GameLogger::Log(Tag, "[PiggyBank] Break purchase started for {0} ({1} gems)", _config->productId,
                    _config->fullGemAmount);
    // Set before the task is spawned, so that Break clears it last even if the purchase finishes
    // at once.
    _purchaseInFlight = true;
    return _deps.tasks.Spawn(Break(_config->productId));
}

// Takes the id by value, so the coroutine owns it while it waits. The gems are not granted here
// but by the purchase listener.
Task<PurchaseResult> PiggyBankService::Break(std::string productId) {
    PurchaseResult result = co_await _deps.store.Purchase(std::move(productId));
    _purchaseInFlight = false;
    co_return result;
}

void PiggyBankService::AcknowledgeExpiry() {
    const auto now = _deps.clock.TryGetUtcNow();
    // The handler calls this whenever its popup closes, after ordinary visits too, so the phase is
    // checked again. A last chance also implies a usable configuration, which makes _config valid
    // below.
    if (GetPhase() != PiggyBankPhase::LastChance || !now) return;
    _deps.bank.ResetBank();
    if (_config->lastChancePiggyCooldown > 0)
        _deps.bank.StartCooldown(*now, static_cast<std::int64_t>(_config->lastChancePiggyCooldown) * 60);
    GameLogger::Log(Tag, "[PiggyBank] Last chance acknowledged — bank reset");
}

PiggyBankBannerData PiggyBankService::GetRunBannerData() {
    const PiggyBankConfig* config = UsableConfig();
    const PiggyBankPhase phase = GetPhase();
    if (!config || phase == PiggyBankPhase::Locked || phase == PiggyBankPhase::Cooldown) return {};
    const PiggyBankState state = GetState();
    // A negative start means that no kills were added since the last banner; zero cannot serve,
    // being a real fill. Reading uses the start up, so a second call without new kills shows a
    // bank that stands still.
    const float fromFill = _runStartFill >= 0 ? _runStartFill : state.fillPercent;
    _runStartFill = -1;
    return {.isActive = true,
            .fromFill = fromFill,
            .toFill = state.fillPercent,
            .fromPayout = config->GetPayoutAt(fromFill),
            .toPayout = state.gemPayout,
            .startGemAmount = config->startGemAmount,
            .fullGemAmount = config->fullGemAmount};
}

LobbyActions PiggyBankService::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource) {
    if (GetPhase() != PiggyBankPhase::LastChance) return {};
    return AutoOpenStep(blocker, "PiggyBankLastChanceLobbyAction", LobbyPriority::Later, {},
                        [this] { return OpenPopup(); });
}

Task<> PiggyBankService::OpenPopup() {
    // An exception from the popup is logged and ends here, so it does not reach the lobby action
    // that awaits this task.
    try {
        co_await _deps.popup.Execute();
    } catch (const std::exception& error) {
        GameLogger::LogError("PIGGYBANK", "[PiggyBankLastChanceLobbyAction] Failed: {0}", error.what());
    }
}

void PiggyBankService::LogAnalytics(std::string_view type, int progress) {
    const PiggyBankConfig* config = UsableConfig();
    if (!config) return;
    const float fill = _deps.bank.GetData().fillPercent;
    _deps.analytics.LogEvent(type, config->GetPayoutAt(fill), fill * 100, progress);
}

void PiggyBankPurchaseListener::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _config = &_deps.section;
}

PurchaseGrant PiggyBankPurchaseListener::OnPurchaseCompleted(const std::string& productId) {
    // Until the configuration names the bank's product, any product may be it.
    if (!_config) return PurchaseGrant::Pending();
    // The feature switch and the level are not asked: a break that was paid for pays out even if
    // the bank has been locked since.
    if (_config->productId.empty() || _config->productId != productId) return {};
    // Must be read before ResetBank empties the bank. It is the fill at delivery that counts, so
    // kills added while the store was busy are paid too.
    const int amount = _config->GetPayoutAt(_deps.bank.GetData().fillPercent);
    PurchaseGrant grant{_deps.grants.Grant({Reward::Gem(amount)}, PiggyBankRewardSources::PiggyBank)};
    _deps.bank.ResetBank();
    // When the time is unknown, the gems are still granted and the cooldown is left out.
    if (const auto now = _deps.clock.TryGetUtcNow())
        _deps.bank.StartCooldown(*now, static_cast<std::int64_t>(_config->purchasePiggyCooldown) * 60);
    GameLogger::Log(Tag, "[PiggyBank] Granted {0} gems from break purchase", amount);
    return grant;
}

} // namespace vg
