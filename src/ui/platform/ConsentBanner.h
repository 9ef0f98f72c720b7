#pragma once

#include "platform/consent/ConsentService.h"

#include <string_view>

namespace vg {

class KeyValueSettings;
class PopupLoader;
class Scheduler;

/// The consent banner of this build: at the first start it asks what the game may collect, with all, nothing, or a
/// choice of the three services, and keeps the answer in the device's settings. Until the answer is cleared the
/// banner doesn't ask again. The settings open it again, to change the answer for the starts to come.
class ConsentBanner final : public IConsentPlatform {
public:
    /// Of the device's settings: 1 for consent, 0 for none, absent until the player has answered.
    static constexpr std::string_view AnalyticsKey = "Consent_Analytics";
    static constexpr std::string_view AdvertisingKey = "Consent_Advertising";
    static constexpr std::string_view AttributionKey = "Consent_Attribution";

    struct Deps {
        PopupLoader& popups;
        KeyValueSettings& settings;
        Scheduler& scheduler;
    };
    explicit ConsentBanner(Deps deps) : _deps(deps) {}

    Task<Status> InitializeAsync() override;
    Task<Response> ShowFirstLayerAsync() override;
    Decisions StoredDecisions() const override;
    Task<> ShowPrivacySettingsAsync() override;
    Task<Status> ClearSessionAsync() override;

    static bool HasAnswer(const KeyValueSettings& settings);
    /// Stores an answer as the banner does, as from a player who accepted everything at an earlier start.
    static void AcceptAll(KeyValueSettings& settings);
    /// So that the next start asks again.
    static void Forget(KeyValueSettings& settings);

private:
    static void Store(KeyValueSettings& settings, const Decisions& decisions);

    Deps _deps;
};

} // namespace vg
