/*
 * Offers a debug button that clears the consent platform's session and logs what the platform
 * would ask next. The consent already resolved for this run is held by ConsentService and is not
 * touched here.
 */
#include "platform/consent/ConsentDebugOptions.h"

#include "base/log/GameLogger.h"
#include "platform/consent/ConsentService.h"

namespace vg {

std::vector<DebugOption> ConsentDebugOptions::DebugOptions() {
    return {ButtonOption("Consent", "ResetConsent", [this] { return ResetConsent(); })};
}

Task<> ConsentDebugOptions::ResetConsent() {
    try {
        const IConsentPlatform::Status status = co_await _deps.platform.ClearSessionAsync();
        GameLogger::Log("CONSENT", "[Consent Cheat] Session cleared. shouldCollectConsent={0}, consents={1}",
                        status.shouldCollectConsent, _deps.platform.StoredDecisions().size());
    } catch (const std::exception&) {
        // The platform's failure leaves its session as it was.
    }
}

} // namespace vg
