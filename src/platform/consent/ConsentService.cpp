#include "platform/consent/ConsentService.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/When.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "CONSENT";
constexpr float InitTimeoutSeconds = 8;

/// What the player has not been asked about counts as granted.
ConsentData ParseConsents(const IConsentPlatform::Decisions& decisions, bool isRegulationApplicable) {
    using enum IConsentPlatform::Purpose;
    ConsentData consent{isRegulationApplicable, true, true, true};
    for (const auto [purpose, granted] : decisions) {
        if (purpose == Analytics) consent.hasAnalyticsConsent = granted;
        if (purpose == Advertising) consent.hasAdvertisingConsent = granted;
        if (purpose == Attribution) consent.hasAttributionConsent = granted;
    }
    return consent;
}

} // namespace

Task<> ConsentService::ResolveConsentAsync() {
    try {
        _consent = co_await AskPlatformAsync();
    } catch (const std::exception& error) {
        GameLogger::LogWarning(
            Tag, "[ConsentService] Failed to resolve consent: {0}. Trying cached consents; granting unmatched.",
            error.what());
        _consent = ParseConsents(TryGetCachedConsents(), false);
    }
    GameLogger::Log(Tag, "[ConsentService] Resolved: regulation={0}, analytics={1}, advertising={2}, attribution={3}",
                    _consent->isRegulationApplicable, _consent->hasAnalyticsConsent, _consent->hasAdvertisingConsent,
                    _consent->hasAttributionConsent);
}

Task<ConsentData> ConsentService::AskPlatformAsync() {
    const auto status = co_await WithTimeout(_deps.tasks, _deps.platform.InitializeAsync(), InitTimeoutSeconds);
    if (!status) throw Error("the platform did not start in time");
    if (!status->shouldCollectConsent)
        co_return ParseConsents(_deps.platform.StoredDecisions(), status->isBannerRequired);

    GameLogger::Log(Tag, "[ConsentService] Showing consent banner...");
    const IConsentPlatform::Response response = co_await _deps.platform.ShowFirstLayerAsync();
    _deps.analytics.LogEvent(
        "consent_banner",
        {{"uc_country", status->countryCode}, {"uc_id", status->settingsId}, {"status", response.interaction}});
    co_return ParseConsents(response.decisions, status->isBannerRequired);
}

IConsentPlatform::Decisions ConsentService::TryGetCachedConsents() const {
    try {
        return _deps.platform.StoredDecisions();
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[ConsentService] GetConsents() threw: {0}", error.what());
        return {};
    }
}

} // namespace vg
