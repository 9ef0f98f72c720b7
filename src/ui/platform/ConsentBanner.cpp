#include "ui/platform/ConsentBanner.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/files/KeyValueSettings.h"
#include "base/tasks/Scheduler.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/SettingsItemController.h"

#include <algorithm>
#include <array>

namespace vg {
namespace {

using Purpose = IConsentPlatform::Purpose;

struct ConsentTarget {
    Purpose purpose;
    std::string_view key;
    std::string_view row;
};

constexpr std::array Services{ConsentTarget{Purpose::Analytics, ConsentBanner::AnalyticsKey, "analyticsRow"},
                              ConsentTarget{Purpose::Advertising, ConsentBanner::AdvertisingKey, "advertisingRow"},
                              ConsentTarget{Purpose::Attribution, ConsentBanner::AttributionKey, "attributionRow"}};

IConsentPlatform::Decisions AllAs(bool granted) {
    IConsentPlatform::Decisions decisions;
    for (const ConsentTarget& service : Services) decisions.push_back({service.purpose, granted});
    return decisions;
}

struct ConsentPopupData {
    std::function<void(IConsentPlatform::Response)> onAnswer;
};

/// Must be answered: it has no close button, and the back key leaves it open. Choosing shows a switch for each
/// service, all off until the player turns one on.
class ConsentPopup final : public PopupBase<ConsentPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Consent";

    explicit ConsentPopup(Node& node) : PopupBase(node) {
        OnTap("acceptAllButton", [this] { Give({"AcceptAll", AllAs(true)}); });
        OnTap("denyAllButton", [this] { Give({"DenyAll", AllAs(false)}); });
        OnTap("chooseButton", [this] { ShowChoices(true); });
        OnTap("saveButton", [this] { Give({"Granular", _choices}); });
        for (std::size_t index = 0; index < Services.size(); ++index)
            Listen(Find(Services[index].row).Add<SettingsItemController>().OnValueChanged,
                   [this, index](bool on) { _choices[index].granted = on; });
    }

    void OnClosePressed() override {}

private:
    void OnShow(const ConsentPopupData&) override {
        Find("closeButton").SetActive(false);
        _choices = AllAs(false);
        for (const ConsentTarget& service : Services) Find<SettingsItemController>(service.row).Initialize(false);
        ShowChoices(false);
    }

    void ShowChoices(bool shown) {
        Find("choices").SetActive(shown);
        Find("saveButton").SetActive(shown);
        Find("firstLayer").SetActive(!shown);
        Find("chooseButton").SetActive(!shown);
    }

    void Give(IConsentPlatform::Response response) {
        Answer([this, response = std::move(response)] { Data().onAnswer(response); });
    }

    IConsentPlatform::Decisions _choices;
};

} // namespace

Task<IConsentPlatform::Status> ConsentBanner::InitializeAsync() {
    co_await _deps.scheduler.NextFrame();
    co_return Status{
        .shouldCollectConsent = !HasAnswer(_deps.settings), .isBannerRequired = true, .settingsId = "desktop"};
}

Task<IConsentPlatform::Response> ConsentBanner::ShowFirstLayerAsync() {
    Response response{"NoInteraction", AllAs(false)};
    const bool shown = co_await _deps.popups.ShowUntilClosed<ConsentPopup>(
        {[&response](Response given) { response = std::move(given); }});
    if (!shown) throw Error("the consent banner could not be shown");
    if (response.interaction != "NoInteraction") Store(_deps.settings, response.decisions);
    co_return response;
}

IConsentPlatform::Decisions ConsentBanner::StoredDecisions() const {
    Decisions decisions;
    if (!HasAnswer(_deps.settings)) return decisions;
    for (const ConsentTarget& service : Services)
        decisions.push_back({service.purpose, _deps.settings.GetBool(service.key)});
    return decisions;
}

Task<IConsentPlatform::Status> ConsentBanner::ClearSessionAsync() {
    Forget(_deps.settings);
    return InitializeAsync();
}

void ConsentBanner::Store(KeyValueSettings& settings, const Decisions& decisions) {
    const Guard oneWrite = settings.HoldWrites();
    for (const Decision& decision : decisions)
        for (const ConsentTarget& service : Services)
            if (service.purpose == decision.purpose) settings.SetBool(service.key, decision.granted);
}

bool ConsentBanner::HasAnswer(const KeyValueSettings& settings) {
    return std::ranges::all_of(Services,
                               [&settings](const ConsentTarget& service) { return settings.HasKey(service.key); });
}

void ConsentBanner::AcceptAll(KeyValueSettings& settings) { Store(settings, AllAs(true)); }

void ConsentBanner::Forget(KeyValueSettings& settings) {
    const Guard oneWrite = settings.HoldWrites();
    for (const ConsentTarget& service : Services) settings.DeleteKey(service.key);
}

} // namespace vg
