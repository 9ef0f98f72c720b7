/*
 * Holds each attribution report behind the player's consent. Login comes first and only stores the
 * user id; the consent answer then sets _allowed, starts the backend with that id and subscribes
 * to push tokens. From there the game's calls become backend events, mostly through Send, which
 * swallows a std::exception so that the caller's flow goes on. A flag keeps the uninstall token to
 * one report, and a stored setting does the same for the first equip of each quality.
 */
#include "platform/attribution/AttributionService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "core/enums/EquipmentEnums.h"
#include "platform/analytics/IAnalyticsBackend.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "ATTRIBUTION";
/// The mediation through which the game shows its adverts.
constexpr MediationNetwork Mediation = MediationNetwork::Custom;

/// A consent that is asked only where the regulation applies, and left unset elsewhere.
std::string_view ConsentText(const ConsentData& consent, bool given) {
    // A plain false would read as a refusal, so the log says unset here whatever the flag holds.
    if (!consent.isRegulationApplicable) return "unset";
    return given ? "true" : "false";
}

} // namespace

// Must run before OnConsentResolved, which passes the stored id to the backend's Start: in the
// other order Start gets an empty id. An empty userId is accepted and only changes the log line.
void AttributionService::OnBootstrapLoginCompleted(const std::string& userId) {
    _userId = userId;
    GameLogger::Log(Tag, "[Attribution] Configured{0}; waiting for consent to start",
                    userId.empty() ? " without a customer user id" : "");
}

void AttributionService::OnConsentResolved(const ConsentData& consent) {
    GameLogger::Log(
        Tag, "[Attribution] Consent: regulated={0}, data usage={1}, ads personalization={2}, ad storage={3}",
        consent.isRegulationApplicable, ConsentText(consent, consent.hasAttributionConsent),
        ConsentText(consent, consent.hasAdvertisingConsent), ConsentText(consent, consent.hasAdvertisingConsent));
    // Where the player was asked, a 'no' keeps attribution off for the run: nothing starts and nothing is sent.
    _allowed = !consent.isRegulationApplicable || consent.hasAttributionConsent;
    if (!_allowed) return GameLogger::Log(Tag, "[Attribution] Off for this run: no consent");
    _deps.backend.Start(_userId, consent);
    _deps.analytics.LogFunnelStep("attribution_start", 8, 0, 0);
    // Send needs _allowed set and the backend started, so the first event follows both.
    Send("af_login");
    // The subscription and the explicit request below both go through SendUninstallToken, whose
    // flag lets just one token out. If the current token is empty, the flag stays unset and a
    // token received later is the one sent.
    _tokenReceived = _deps.pushToken.OnReceived.Subscribe(
        [this](const std::string& token) { SendUninstallToken(token, "refresh event"); });
    GameLogger::Log(Tag, "[Attribution] Push token requested for uninstall measurement");
    SendUninstallToken(_deps.pushToken.current, "explicit request");
    GameLogger::Log(Tag, "[Attribution] Started with consent data");
}

void AttributionService::SendUninstallToken(const std::string& token, std::string_view source) {
    if (!_allowed) return;
    if (_uninstallTokenSent)
        return GameLogger::Log(Tag, "[Attribution] Uninstall token from {0} ignored: one was sent already", source);
    // A later token may still come, and is sent then.
    if (token.empty())
        return GameLogger::LogWarning(
            Tag, "[Attribution] Uninstall token from {0} was empty: uninstall measurement is not active", source);
    _uninstallTokenSent = true;
    _deps.backend.SetUninstallToken(token);
    GameLogger::Log(Tag, "[Attribution] Uninstall token sent from {0}", source);
}

void AttributionService::LogPurchase(Text sku, Text currency, float amount, Text transactionId,
                                     PurchaseEnvironment environment) {
    // Checked before consent, so a sandbox purchase is logged as unreported even where attribution
    // is off.
    if (environment == PurchaseEnvironment::Sandbox)
        return GameLogger::Log(Tag, "[Attribution] Test purchase of {0} ({1}) is not reported", sku, transactionId);
    if (!_allowed) return;
    try {
        // The amount goes out as text with two decimals: 4.5 becomes 4.50.
        _deps.backend.SendEvent("af_purchase", {{"af_content_id", sku},
                                                {"af_currency", currency},
                                                {"af_revenue", fmt::format("{:.2f}", amount)},
                                                {"af_order_id", transactionId}});
        GameLogger::Log(Tag, "[Attribution] Sent af_purchase");
    } catch (const std::exception& error) {
        // Unlike the other events, a purchase that could not be reported is told.
        GameLogger::LogError(Tag, "[Attribution] Purchase of {0} could not be reported: {1}", sku, error.what());
    }
}

void AttributionService::LogAdView(Text adUnitId, Text networkName) {
    Send("af_ad_view", {{"af_adrev_network_name", networkName}, {"af_adrev_placement_id", adUnitId}});
}

void AttributionService::LogAdRevenue(Text adUnitId, Text networkName, Text source, double valueMicros,
                                      Text currencyCode, Text adType) {
    if (!_allowed) return;
    try {
        // The value comes in millionths of the currency unit: 12500 micros are reported as 0.0125.
        _deps.backend.ReportAdRevenue({.monetisationNetwork = std::string(networkName),
                                       .mediationNetwork = Mediation,
                                       .currency = std::string(currencyCode),
                                       .revenue = valueMicros / 1e6},
                                      {{"ad_unit", adUnitId}, {"placement", source}, {"ad_type", adType}});
        GameLogger::Log(Tag, "[Attribution] Sent the ad revenue of {0}", networkName);
    } catch (const std::exception&) {
        // As with the events, a lost report is better than a broken flow.
    }
}

void AttributionService::LogFirstEquip(EquipmentRarity rarity) {
    // Without consent nothing is marked as sent, so the first equip can still be reported in a
    // later run. The comparison relies on the enum's order, and a rarity above Good that is not
    // Rare counts as epic.
    if (!_allowed || rarity < EquipmentRarity::Good) return;
    const Text quality = rarity == EquipmentRarity::Good ? "good" : rarity == EquipmentRarity::Rare ? "rare" : "epic";
    const std::string sentKey = fmt::format("af_first_equip_{}", quality);
    if (_deps.settings.GetBool(sentKey)) return;
    Send(fmt::format("eqpt_{}_equipped", quality));
    // Send swallows a failure, so the flag is stored after one attempt, whether or not the event
    // went out. A rare item gives the key af_first_equip_rare and the event eqpt_rare_equipped.
    _deps.settings.SetBool(sentKey, true);
}

void AttributionService::LogChapterComplete(int chapter) {
    // Chapter 5 sends chapter5_complete and chapter 4 sends nothing. No record is kept, so a
    // repeated call for a milestone sends it again.
    for (const int milestone : {1, 2, 3, 5, 10})
        if (chapter == milestone) Send(fmt::format("chapter{0}_complete", chapter));
}

void AttributionService::Send(Text name, const AnalyticsParameters& values) {
    if (!_allowed) return;
    try {
        _deps.backend.SendEvent(name, values);
        GameLogger::Log(Tag, "[Attribution] Sent {0}", name);
    } catch (const std::exception&) {
        // A lost event is better than a broken flow.
    }
}

} // namespace vg
