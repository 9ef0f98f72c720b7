/*
 * Runs a request for an interstitial through an ordered list of gates, shows the advert if none
 * refuses, and records it only if it was shown and closed. The session's time limits use the
 * monotonic clock, while the daily cap and the cooldown use UTC time and the recorded history. A
 * completed rewarded advert feeds in through a signal: it holds interstitials back for a while and
 * may also waive the cooldown. Until the configuration completes, the first gate refuses
 * everything.
 */
#include "platform/ads/InterstitialGateService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/time/IDeviceClock.h"
#include "config/remote/RemoteConfig.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/PlayerDataRepo.h"
#include "data/player/SyncMetadataRepo.h"
#include "data/shop/AdFrequencyDataRepo.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/IAdFreePass.h"
#include "platform/ads/IInterstitialAdService.h"

#include <fmt/format.h>

namespace vg {
namespace {

struct Placement {
    const char* name;
    bool InterstitialAdConfig::* enabled;
};

// The table is indexed by the enum's value, so its rows must keep the order of
// `InterstitialPlacement`, and a new placement needs a row here.
const Placement& Describe(InterstitialPlacement placement) {
    static constexpr Placement All[] = {{"run_win", &InterstitialAdConfig::placementRunWinEnabled},
                                        {"run_lose", &InterstitialAdConfig::placementRunLoseEnabled},
                                        {"boss_kill", &InterstitialAdConfig::placementBossKillEnabled}};
    return All[static_cast<int>(placement)];
}

} // namespace

InterstitialGateService::InterstitialGateService(Deps deps)
    : _deps(deps), _sessionStartRealtime(deps.clock.MonotonicSeconds()) {
    _rewardedCompleted = deps.ads.OnRewardedCompleted.Subscribe([this] {
        _lastRewardedCompletedRealtime = _deps.clock.MonotonicSeconds();
        // Once set, the waiver lasts until the next interstitial has been shown. It lifts only the
        // cooldown; the suppression after a rewarded advert still counts from the time noted
        // above.
        _cooldownWaived |= _configured && _deps.remoteConfig.interstitialAdConfig.rewardedResetsCooldown;
    });
}

void InterstitialGateService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) { _configured = true; }

std::optional<std::string_view> InterstitialGateService::EvaluateGates(InterstitialPlacement placement) const {
    const InterstitialAdConfig& config = _deps.remoteConfig.interstitialAdConfig;
    const double now = _deps.clock.MonotonicSeconds();
    // Every condition is worked out when the list is built, and the first true one in this order
    // gives the reason. In the chapter gate the level is one more than the chapters cleared: with
    // a required 3, level 3 means 2 cleared and is refused, and level 4 passes.
    const std::pair<std::string_view, bool> gates[] = {
        {"disabled", !_configured || !config.enabled},
        {"placement_disabled", !(config.*Describe(placement).enabled)},
        {"ad_free", _deps.packs.IsAdFree()},
        {"chapter_gate", _deps.player.GetData().level <= config.firstShowChapterGate},
        {"session_index_gate", _deps.sessions.GetSessionCount() < config.firstShowSessionIndex},
        {"session_grace", now - _sessionStartRealtime < config.sessionGraceSeconds},
        {"daily_cap", _deps.history.GetShownToday(_deps.time.GetUtcNow()) >= config.maxPerDay},
        {"session_cap", _shownThisSession >= config.maxPerSession},
        {"rewarded_suppression",
         _lastRewardedCompletedRealtime && now - *_lastRewardedCompletedRealtime < config.rewardedSuppressionSeconds},
        {"cooldown", IsCoolingDown(placement)},
        {"not_ready", !_deps.interstitials.IsInterstitialReady()},
    };
    for (const auto& [gate, refuses] : gates)
        if (refuses) return gate;
    return std::nullopt;
}

// The names must match those in `EvaluateGates`; one that is not listed here falls through to the
// last line, which is the text for "not_ready".
std::string InterstitialGateService::DescribeRefusal(std::string_view gate, InterstitialPlacement placement) const {
    const InterstitialAdConfig& config = _deps.remoteConfig.interstitialAdConfig;
    const double now = _deps.clock.MonotonicSeconds();
    if (gate == "disabled")
        return _configured ? "interstitialAdConfig.enabled = false" : "config not received yet (bootstrap incomplete)";
    if (gate == "placement_disabled") return fmt::format("{} flag = false", Describe(placement).name);
    if (gate == "ad_free") return "Ad-Free pack active";
    if (gate == "chapter_gate")
        return fmt::format("chapters cleared {0} < required {1}", _deps.player.GetData().level - 1,
                           config.firstShowChapterGate);
    if (gate == "session_index_gate")
        return fmt::format("session {0} < required {1}", _deps.sessions.GetSessionCount(),
                           config.firstShowSessionIndex);
    if (gate == "session_grace")
        return fmt::format("session elapsed {0:.0f}s < grace {1}s", now - _sessionStartRealtime,
                           config.sessionGraceSeconds);
    if (gate == "daily_cap")
        return fmt::format("shown today {0} >= max {1}", _deps.history.GetShownToday(_deps.time.GetUtcNow()),
                           config.maxPerDay);
    if (gate == "session_cap")
        return fmt::format("shown this session {0} >= max {1}", _shownThisSession, config.maxPerSession);
    if (gate == "rewarded_suppression")
        return fmt::format("rewarded completed {0:.0f}s ago < suppression {1}s",
                           now - _lastRewardedCompletedRealtime.value_or(now), config.rewardedSuppressionSeconds);
    if (gate == "cooldown") {
        const float factor = placement == InterstitialPlacement::RunLose ? config.lossCooldownMultiplier : 1;
        return fmt::format("last interstitial {0}s ago < cooldown {1:.0f}s",
                           _deps.time.GetUtcNow().ToUnixSeconds() - _deps.history.GetLastShownTimestamp(),
                           static_cast<float>(config.cooldownSeconds) * factor);
    }
    return "no interstitial is loaded";
}

// Without a positive time on record there is nothing to cool down from. A lost run scales the
// wait: with a cooldown of 120 s and a multiplier of 1.5, an advert shown 150 s ago still blocks
// `RunLose` (150 < 180) but not `RunWin` (150 is past 120).
bool InterstitialGateService::IsCoolingDown(InterstitialPlacement placement) const {
    const InterstitialAdConfig& config = _deps.remoteConfig.interstitialAdConfig;
    const std::int64_t last = _deps.history.GetLastShownTimestamp();
    const float factor = placement == InterstitialPlacement::RunLose ? config.lossCooldownMultiplier : 1;
    return last > 0 && !_cooldownWaived &&
           static_cast<float>(_deps.time.GetUtcNow().ToUnixSeconds() - last) <
               static_cast<float>(config.cooldownSeconds) * factor;
}

Task<bool> InterstitialGateService::TryShowInterstitialAsync(InterstitialPlacement placement) {
    if (const auto gate = EvaluateGates(placement)) {
        GameLogger::Log("ADS", "[InterstitialGate] {0} blocked by {1}: {2}", EnumName(placement), *gate,
                        DescribeRefusal(*gate, placement));
        co_return false;
    }
    if (!co_await _deps.interstitials.ShowInterstitialAsync(std::string(Describe(placement).name))) co_return false;
    // An advert that was not shown leaves the caps, the cooldown and the waiver as they were. As
    // the show completes when the advert has closed, the cooldown runs from the closing, not from
    // the opening.
    _deps.history.RecordInterstitialShown(_deps.time.GetUtcNow());
    _cooldownWaived = false;
    ++_shownThisSession;
    co_return true;
}

} // namespace vg
