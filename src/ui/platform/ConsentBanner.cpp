/*
 * Asks the player for consent to three services and keeps the answer in the key-value settings,
 * one bool per service. `ConsentBanner` opens `ConsentPopup` with the stored decisions and gets
 * the answer through a callback; `Store` then writes it. The popup works on its own copy of the
 * choices, which `OnShow` fills. An answer counts as given when all three keys exist, and this
 * decides whether `InitializeAsync` calls for consent.
 */
#include "ui/platform/ConsentBanner.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "core/util/ServiceAddresses.h"
#include "engine/input/IDesktop.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/SettingsItemController.h"
#include "ui/popups/SettingsPages.h"

#include <algorithm>
#include <array>

namespace vg {
namespace {

using Purpose = IConsentPlatform::Purpose;
using Decision = IConsentPlatform::Decision;

struct ConsentTarget {
    Purpose purpose;
    std::string_view key;
    std::string_view row;
};

// The position in this array ties a service's row in the popup to its entry in `_choices`.
constexpr std::array Services{ConsentTarget{Purpose::Analytics, ConsentBanner::AnalyticsKey, "analyticsRow"},
                              ConsentTarget{Purpose::Advertising, ConsentBanner::AdvertisingKey, "advertisingRow"},
                              ConsentTarget{Purpose::Attribution, ConsentBanner::AttributionKey, "attributionRow"}};

/// The three services of this build keep what they note on this device.
constexpr std::string_view Processor = "this device";

IConsentPlatform::Decisions AllAs(bool granted) {
    IConsentPlatform::Decisions decisions;
    for (const ConsentTarget& service : Services)
        decisions.push_back({service.purpose, granted, std::string(Processor)});
    return decisions;
}

struct ConsentPopupData {
    std::function<void(IConsentPlatform::Response)> onAnswer;
    /// What the choices show at first: the player's last answer, or all off before there was one.
    IConsentPlatform::Decisions current;
    /// Opened again from the settings: it may be closed unanswered, and a change holds from the next start.
    bool isChange = false;
};

/// At the first start it must be answered: it has no close button, and the back key only leads from the choices back to
/// the first layer. Choosing shows a switch for each service, as the player last chose. Opened again from the
/// settings, it closes as any popup does.
class ConsentPopup final : public PopupBase<ConsentPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Consent";

    struct Deps {
        IDesktop& desktop;
        const ServiceAddresses& addresses;
        const SettingsPages& pages;
    };
    ConsentPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
        OnTap("acceptAllButton", [this] { Give({"AcceptAll", AllAs(true)}); });
        OnTap("denyAllButton", [this] { Give({"DenyAll", AllAs(false)}); });
        OnTap("chooseButton", [this] { ShowChoices(true); });
        OnTap("backButton", [this] { ShowChoices(false); });
        OnTap("saveButton", [this] { Give({"Granular", _choices}); });
        OnTap("privacyButton", [this] { _deps.desktop.OpenLink(PrivacyPage()); });
        for (std::size_t index = 0; index < Services.size(); ++index)
            Listen(Find(Services[index].row).Add<SettingsItemController>().OnValueChanged,
                   [this, index](bool on) { _choices[index].granted = on; });
    }

    void OnClosePressed() override {
        // The choices are tested first, so a popup opened from the settings also goes back a layer
        // before it closes.
        if (Find("choices").IsActiveSelf())
            ShowChoices(false);
        else if (Data().isChange)
            Hide();
    }

private:
    void OnShow(const ConsentPopupData& data) override {
        Find("closeButton").SetActive(data.isChange);
        Find("laterText").SetActive(!data.isChange);
        Find("nextStartText").SetActive(data.isChange);
        Find("privacyButton").SetActive(!PrivacyPage().empty());
        // Starting from all off gives each service an entry, in the order of `Services`, even when
        // `current` is empty. Stored decisions are then matched by purpose, so their order doesn't
        // matter.
        _choices = AllAs(false);
        for (const Decision& decision : data.current)
            for (Decision& choice : _choices)
                if (choice.purpose == decision.purpose) choice.granted = decision.granted;
        // Comes after `_choices` is filled, as the switches' listeners write to it by index.
        for (std::size_t index = 0; index < Services.size(); ++index)
            Find<SettingsItemController>(Services[index].row).Initialize(_choices[index].granted);
        ShowChoices(false);
    }

    void ShowChoices(bool shown) {
        Find("choices").SetActive(shown);
        Find("choiceButtons").SetActive(shown);
        Find("firstLayer").SetActive(!shown);
        Find("chooseButton").SetActive(!shown);
    }

    void Give(IConsentPlatform::Response response) {
        Answer([this, response = std::move(response)] { Data().onAnswer(response); });
    }

    std::string PrivacyPage() const { return _deps.pages.Link(_deps.addresses.privacy, "privacy"); }

    Deps _deps;
    IConsentPlatform::Decisions _choices;
};

} // namespace

Task<IConsentPlatform::Status> ConsentBanner::InitializeAsync() {
    co_await _deps.scheduler.NextFrame();
    co_return Status{
        .shouldCollectConsent = !HasAnswer(_deps.settings), .isBannerRequired = true, .settingsId = "desktop"};
}

Task<IConsentPlatform::Response> ConsentBanner::ShowFirstLayerAsync() {
    // Stands if the popup closes without an answer: everything denied, under a name that keeps it
    // from being stored below.
    Response response{"NoInteraction", AllAs(false)};
    // The callback writes to a local variable, which lives on in the coroutine while it waits for
    // the popup to close.
    const bool shown = co_await _deps.popups.ShowUntilClosed<ConsentPopup>(
        {[&response](Response given) { response = std::move(given); }, StoredDecisions()});
    // Without this, a popup that never appeared would be returned as a denial of everything.
    if (!shown) throw Error("the consent banner could not be shown");
    if (response.interaction != "NoInteraction") Store(_deps.settings, response.decisions);
    co_return response;
}

IConsentPlatform::Decisions ConsentBanner::StoredDecisions() const {
    Decisions decisions;
    // With one of the keys missing the list stays empty and the popup shows all off, even for
    // services that have a stored value.
    if (!HasAnswer(_deps.settings)) return decisions;
    for (const ConsentTarget& service : Services)
        decisions.push_back({service.purpose, _deps.settings.GetBool(service.key), std::string(Processor)});
    return decisions;
}

Task<> ConsentBanner::ShowPrivacySettingsAsync() {
    // Empty until an answer comes, which tells closing the popup from denying all: closing leaves
    // the stored decisions as they were.
    std::optional<Response> response;
    co_await _deps.popups.ShowUntilClosed<ConsentPopup>(
        {[&response](Response given) { response = std::move(given); }, StoredDecisions(), true});
    if (!response) co_return;
    Store(_deps.settings, response->decisions);
    GameLogger::Log("CONSENT", "[ConsentBanner] Changed ({0}); the next start takes it", response->interaction);
}

Task<IConsentPlatform::Status> ConsentBanner::ClearSessionAsync() {
    // This is no coroutine, so the keys are deleted at the call itself. The status returned then
    // asks for consent, as no key is left.
    Forget(_deps.settings);
    return InitializeAsync();
}

void ConsentBanner::Store(KeyValueSettings& settings, const Decisions& decisions) {
    // The guard needs a name to last to the end of the function, so that writes are held until
    // every key is set.
    const Guard oneWrite = settings.HoldWrites();
    // A decision whose purpose isn't in `Services` is skipped, and a service without a decision
    // keeps its stored value.
    for (const Decision& decision : decisions)
        for (const ConsentTarget& service : Services)
            if (service.purpose == decision.purpose) settings.SetBool(service.key, decision.granted);
}

bool ConsentBanner::HasAnswer(const KeyValueSettings& settings) {
    // Looks for the keys, not their values: a stored denial is an answer too.
    return std::ranges::all_of(Services,
                               [&settings](const ConsentTarget& service) { return settings.HasKey(service.key); });
}

void ConsentBanner::AcceptAll(KeyValueSettings& settings) { Store(settings, AllAs(true)); }

void ConsentBanner::Forget(KeyValueSettings& settings) {
    const Guard oneWrite = settings.HoldWrites();
    for (const ConsentTarget& service : Services) settings.DeleteKey(service.key);
}

} // namespace vg
