/*
 * Registers the platform's services with the scope, which hands them to whoever asks. `As` lists
 * the interfaces that a service is asked for by; a service registered without it is asked for by
 * its own class. Those that need the remote settings are also registered as
 * `IBootstrapConfigurationCompleted`.
 */
#include "platform/InstallPlatform.h"

#include "base/container/Scope.h"
#include "platform/SegmentationService.h"
#include "platform/ShaderWarmupService.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/InterstitialGateService.h"
#include "platform/ads/WrapperAdmonService.h"
#include "platform/ads/WrapperInterstitialService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/ButtonAnalyticsService.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/AttributionService.h"
#include "platform/consent/ATTService.h"
#include "platform/consent/ConsentService.h"
#include "platform/notifications/NotificationService.h"
#include "platform/notifications/RetentionNotificationService.h"
#include "platform/rating/NativeRatingService.h"
#include "platform/version/BuildInfoService.h"
#include "platform/version/UpdateCheckService.h"

namespace vg {

void InstallPlatform(Scope& scope) {
    // The outside services, as they are on a machine with no network and no account. The adverts' one and the consent
    // banner are in ui/.
    scope.Add<LocalAnalytics>().As<IAnalyticsBackend, IAttributionBackend, IBackendInitialization>();
    scope.Add<NotificationService>().As<INotificationService>();
    scope.Add<NativeRatingService>().As<INativeRatingService>();
    scope.Add<PushToken>();
    scope.Add<ATTService>();

    scope.Add<ConsentService>().As<IConsentService>();
    // The second interface is how the service hears that the settings have come. Dropping it would
    // still compile, but the service would no longer be among those listeners.
    scope.Add<AnalyticsService>().As<IAnalyticsService, IBootstrapConfigurationCompleted>();
    // Has no interface for others to ask by, and is marked eager so that it doesn't wait for a
    // first request.
    scope.Add<ButtonAnalyticsService>().Eager();
    // One registration answers for both interfaces, so that callers of either reach the same
    // service.
    scope.Add<AttributionService>().As<IAttributionService, IAttributionGameService>();
    // Registered for the settings alone: other code can't ask for it by an advert interface of its
    // own.
    scope.Add<AdMediationService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<WrapperAdmonService>().As<IAdmonService>();
    scope.Add<WrapperInterstitialService>().As<IInterstitialAdService>();
    scope.Add<InterstitialGateService>().As<IInterstitialGate, IBootstrapConfigurationCompleted>().Eager();
    scope.Add<RetentionNotificationService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<BuildInfoService>();
    scope.Add<UpdateCheckService>();
    scope.Add<ShaderWarmupService>();
    scope.Add<SegmentationService>();
}

} // namespace vg
