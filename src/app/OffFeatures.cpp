#include "app/OffFeatures.h"

#include "backend/cloud/ICloudSaveService.h"
#include "backend/cloud/IInitialCloudSync.h"
#include "backend/session/IUsernameChangeService.h"
#include "base/container/Scope.h"
#include "liveops/SideModePorts.h"
#include "meta/rewards/ChapterRatePatrol.h"
#include "platform/ads/IAdmonService.h"
#include "platform/ads/IInterstitialGate.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"
#include "platform/consent/IBackendInitialization.h"
#include "platform/consent/IConsentService.h"
#include "platform/notifications/INotificationService.h"
#include "platform/rating/INativeRatingService.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {
namespace {

struct NoAnalytics final : IAnalyticsService, IBackendInitialization {
    void LogEvent(Text, AnalyticsParameters) override {}
    void SetCustomUserId(Text, Text) override {}
    void LogFirstLogin() override {}
    Task<bool> InitializationTaskAsync() override { co_return false; }
};

struct NoAttribution final : IAttributionService, IAttributionGameService {
    void LogPurchase(Text, Text, float, Text, PurchaseEnvironment) override {}
    void LogAdView(Text, Text) override {}
    void LogAdRevenue(Text, Text, Text, double, Text, Text) override {}
    void LogEvoIndex10Unlock() override {}
    void LogFirstEquip(EquipmentRarity) override {}
    void LogTutorialCompletion() override {}
    void LogChapterComplete(int) override {}
};

struct NoAds final : IAdmonService, IInterstitialGate {
    bool IsRewardedReady() const override { return false; }
    Task<RewardedAdResult> ShowRewardedWithAdFreeAsync(std::string) override { co_return {}; }
    Task<bool> TryShowInterstitialAsync(InterstitialPlacement) override { co_return false; }
};

struct NoConsent final : IConsentService {
    Task<> ResolveConsentAsync() override { return {}; }
    ConsentData Consent() const override { return {}; }
    bool IsConsentResolved() const override { return true; }
};

struct NoNotifications final : INotificationService {
    Task<bool> RequestNotificationPermissionAsync() override { co_return false; }
    NotificationPermissionStatus CheckPermissionStatus() const override { return NotificationPermissionStatus::Denied; }
    Task<NotificationPermissionStatus> CheckPermissionStatusAsync() override { co_return CheckPermissionStatus(); }
    void OpenNotificationSettings() override {}
    void ScheduleNotification(int, std::string_view, std::string_view, std::int64_t) override {}
    void CancelNotification(int) override {}
    void CancelAllNotifications() override {}
};

struct NoRating final : INativeRatingService {
    void RequestReview() override {}
};

struct NoGameServer final : IInitialCloudSync, IUsernameChangeService {
    Task<> InitialSyncAsync() override { return {}; }
    std::string Username() const override { return {}; }
    Task<ChangeNameResult> RequestChangeAsync(std::string) override { co_return ChangeNameResult::NoInternet; }
};

} // namespace

void InstallOffFeatures(Scope& scope) {
    scope.Add<NoAnalytics>().As<IAnalyticsService, IBackendInitialization>();
    scope.Add<NoAttribution>().As<IAttributionService, IAttributionGameService>();
    scope.Add<NoAds>().As<IAdmonService, IInterstitialGate>();
    scope.Add<NoConsent>().As<IConsentService>();
    scope.Add<NoNotifications>().As<INotificationService>();
    scope.Add<ChapterRatePatrol>().As<IPatrolService>();
    scope.Add<NoRevivalOffers>().As<IAdFreeOffer, IRevivalPackProvider>();
    scope.Add<NoSideModes>().As<ICoinCaveService, ISideModeResultPopups>();
    scope.Add<NoRating>().As<INativeRatingService>();
    scope.Add<EmptyCloudSaveService>().As<ICloudSaveService>();
    scope.Add<NoGameServer>().As<IInitialCloudSync, IUsernameChangeService>();
}

} // namespace vg
