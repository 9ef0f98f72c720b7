/*
 * Settles the player's consent at boot and keeps it in _consent, from which the getters answer.
 * ResolveConsentAsync starts the platform under a time limit, then AskPlatformAsync either reads
 * the stored decisions or shows the banner. If the start is too slow or a step throws, the cached
 * decisions are used instead. All these paths end in ParseConsents, which folds a list of
 * decisions into one ConsentData.
 */
#include "platform/consent/ConsentService.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/When.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "CONSENT";
constexpr float InitTimeoutSeconds = 8;

/// What the player has not been asked about counts as granted; a later answer for a service overrides an earlier one.
ConsentData ParseConsents(const IConsentPlatform::Decisions& decisions, bool isRegulationApplicable) {
    using enum IConsentPlatform::Purpose;
    // Order in the list decides: Analytics granted and then Analytics denied ends as denied, while
    // advertising and attribution, absent from that list, stay granted. An empty list leaves all
    // three true.
    ConsentData consent{isRegulationApplicable, true, true, true};
    bool matched = false;
    for (const IConsentPlatform::Decision& decision : decisions) {
        if (decision.purpose == Analytics) {
            consent.hasAnalyticsConsent = decision.granted;
            GameLogger::Log(Tag, "[ConsentService] Analytics consent: {0} (processor: {1})", decision.granted,
                            decision.processor);
        } else if (decision.purpose == Advertising) {
            consent.hasAdvertisingConsent = decision.granted;
            GameLogger::Log(Tag, "[ConsentService] Advertising consent: {0} (processor: {1})", decision.granted,
                            decision.processor);
        } else if (decision.purpose == Attribution) {
            consent.hasAttributionConsent = decision.granted;
            GameLogger::Log(Tag, "[ConsentService] Attribution consent: {0} (processor: {1})", decision.granted,
                            decision.processor);
        } else {
            // Leaves matched as it is, so a list holding nothing but Other decisions reaches the
            // warning below.
            continue;
        }
        matched = true;
    }
    if (!decisions.empty() && !matched)
        GameLogger::LogWarning(Tag, "[ConsentService] No consent matched a known service; granted by default");
    return consent;
}

} // namespace

Task<> ConsentService::ResolveConsentAsync() {
    GameLogger::Log(Tag, "[ConsentService] Starting the consent platform...");
    try {
        // Only the platform's start is timed, at 8 seconds. The banner shown later has no limit
        // here, as the player may take long to answer it.
        const auto status = co_await WithTimeout(_deps.tasks, _deps.platform.InitializeAsync(), InitTimeoutSeconds);
        if (!status) {
            GameLogger::LogWarning(Tag, "[ConsentService] The consent platform did not start in time. Trying cached "
                                        "consents; granting unmatched.");
            _consent = ParseConsents(TryGetCachedConsents(), false);
            co_return;
        }
        _consent = co_await AskPlatformAsync(*status);
    } catch (const std::exception& error) {
        GameLogger::LogWarning(
            Tag, "[ConsentService] Failed to resolve consent: {0}. Trying cached consents; granting unmatched.",
            error.what());
        _consent = ParseConsents(TryGetCachedConsents(), false);
        co_return;
    }
    GameLogger::Log(Tag, "[ConsentService] Resolved: regulation={0}, analytics={1}, advertising={2}, attribution={3}",
                    _consent->isRegulationApplicable, _consent->hasAnalyticsConsent, _consent->hasAdvertisingConsent,
                    _consent->hasAttributionConsent);
}

// Takes status by value so that the coroutine's frame owns it across the wait for the banner. An
// exception in here reaches ResolveConsentAsync, which falls back to the cached decisions.
Task<ConsentData> ConsentService::AskPlatformAsync(IConsentPlatform::Status status) {
    const IConsentPlatform::Decisions stored = _deps.platform.StoredDecisions();
    GameLogger::Log(Tag,
                    "[ConsentService] shouldCollectConsent={5} | country={0}, region={1}, activeSettingsId={2}, "
                    "bannerRequired={3}, consentCount={4}",
                    status.countryCode, status.regionCode, status.settingsId, status.isBannerRequired, stored.size(),
                    status.shouldCollectConsent);
    if (!status.shouldCollectConsent) {
        GameLogger::Log(
            Tag,
            "[ConsentService] Consent already collected, using stored consents (regulationApplicable={0}, count={1})",
            status.isBannerRequired, stored.size());
        // isBannerRequired serves as the regulation flag, both here and after the banner.
        co_return ParseConsents(stored, status.isBannerRequired);
    }

    GameLogger::Log(Tag, "[ConsentService] Showing consent banner...");
    const IConsentPlatform::Response response = co_await _deps.platform.ShowFirstLayerAsync();
    const ConsentData consent = ParseConsents(response.decisions, status.isBannerRequired);
    _deps.analytics.LogEvent(
        "consent_banner",
        {{"uc_country", status.countryCode}, {"uc_id", status.settingsId}, {"status", response.interaction}});
    co_return consent;
}

// Used by both fallbacks, one of them inside a catch block, so it has to handle its own
// exceptions: one let out there would leave _consent unset. A failed read gives an empty list,
// which ParseConsents turns into all granted.
IConsentPlatform::Decisions ConsentService::TryGetCachedConsents() const {
    try {
        return _deps.platform.StoredDecisions();
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[ConsentService] GetConsents() threw: {0}", error.what());
        return {};
    }
}

} // namespace vg
