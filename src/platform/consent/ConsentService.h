#pragma once

#include "platform/consent/IConsentService.h"

#include <string>
#include <vector>

namespace vg {

class IAnalyticsService;
class TaskScope;

/// Asks for consent where the law wants it, and remembers the answers. Any of its calls may throw.
class IConsentPlatform {
public:
    enum class Purpose { Analytics, Advertising, Attribution, Other };
    struct Decision {
        Purpose purpose;
        bool granted;
        /// Who processes the data of that service, for the log.
        std::string processor;
    };
    using Decisions = std::vector<Decision>;

    struct Status {
        bool shouldCollectConsent = false;
        bool isBannerRequired = false;
        std::string countryCode = "unknown";
        std::string regionCode = "unknown";
        std::string settingsId = "unknown";
    };
    struct Response {
        /// "AcceptAll", "DenyAll", "Granular" or "NoInteraction".
        std::string interaction;
        Decisions decisions;
    };

    virtual ~IConsentPlatform() = default;
    virtual Task<Status> InitializeAsync() = 0;
    virtual Task<Response> ShowFirstLayerAsync() = 0;
    virtual Decisions StoredDecisions() const = 0;
    /// The platform's own screen of the player's choices, where they change them. A change is stored for the next
    /// start to read: consent is resolved once a run.
    virtual Task<> ShowPrivacySettingsAsync() = 0;
    /// Forgets the player's decisions, and says what the platform would ask now.
    virtual Task<Status> ClearSessionAsync() = 0;
};

/// Resolves consent once at boot. When the platform fails or is slow, the stored decisions hold.
class ConsentService final : public IConsentService {
public:
    struct Deps {
        IConsentPlatform& platform;
        IAnalyticsService& analytics;
        TaskScope& tasks;
    };
    explicit ConsentService(Deps deps) : _deps(deps) {}

    Task<> ResolveConsentAsync() override;
    ConsentData Consent() const override { return _consent.value_or(ConsentData{}); }
    bool IsConsentResolved() const override { return _consent.has_value(); }

private:
    Task<ConsentData> AskPlatformAsync(IConsentPlatform::Status status);
    IConsentPlatform::Decisions TryGetCachedConsents() const;

    Deps _deps;
    std::optional<ConsentData> _consent;
};

} // namespace vg
