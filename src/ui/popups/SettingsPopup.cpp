/*
 * Shows the player's settings and carries out what is tapped. OnShow loads the stored values into
 * the rows without raising their signals; from then on a flipped row is stored first and announced
 * through the router second. Notifications also depend on the device's permission, which is
 * checked on show, on switching on, and whenever the game regains focus. Links go to the desktop,
 * which may refuse at once or report a failure later; both ways end in the support page or in a
 * message that says where the page is.
 */
#include "ui/popups/SettingsPopup.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/text/PercentEncoding.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SettingsMessages.h"
#include "core/text/Loc.h"
#include "core/util/ServiceAddresses.h"
#include "engine/input/IDesktop.h"
#include "engine/ui/Label.h"
#include "platform/analytics/UIAnalytics.h"
#include "platform/consent/ConsentService.h"
#include "platform/notifications/INotificationService.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/SettingsItemController.h"
#include "ui/popups/SettingsPages.h"
#include "ui/widgets/LanguageDropdown.h"

#include <fmt/core.h>

namespace vg {
namespace {

namespace Tap = UIAnalytics::Button;

/// A switch that needs nobody's permission.
struct PlainSwitch {
    std::string_view row;
    std::string_view key;
    bool onByDefault;
    UIAnalytics::Tap tapOn;
    UIAnalytics::Tap tapOff;
    // Tells the rest of the game about the new value; null for a setting that is only stored.
    void (*announce)(Router& router, bool on);
};

// One function per event type, so that a plain function pointer in the table can stand for the
// event to publish.
template <class Event> void Announce(Router& router, bool on) { router.Publish(Event{on}); }

// The handlers made in BindSwitches keep references to these entries, so the table has to outlive
// every popup; at namespace scope it does.
constexpr PlainSwitch PlainSwitches[] = {
    {"soundRow", SettingsKeys::Sound, true, Tap::SettingsSoundOn, Tap::SettingsSoundOff, Announce<SetSfxEnabledEvent>},
    {"musicRow", SettingsKeys::Music, true, Tap::SettingsMusicOn, Tap::SettingsMusicOff,
     Announce<SetMusicEnabledEvent>},
    {"hapticsRow", SettingsKeys::Haptics, true, Tap::SettingsHapticsOn, Tap::SettingsHapticsOff,
     Announce<SetHapticsEnabledEvent>},
    {"reducedVfxRow", SettingsKeys::ReducedVfx, false, Tap::SettingsReducedVfxOn, Tap::SettingsReducedVfxOff, nullptr},
};

/// Long enough to read out a path.
constexpr float PageToastSeconds = 8;

void Track(UIAnalytics::Tap tap) { UIAnalytics::Track(UIAnalytics::Screen::Battle, tap); }

} // namespace

SettingsPopup::SettingsPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _notificationsRow(Find("notificationsRow").Add<SettingsItemController>()),
      _languageDropdown(Find("languageDropdown").Add<LanguageDropdown>()) {
    BindSwitches();
    BindLinks();
    Listen(_deps.desktop.OnLinkNotOpened, this, &SettingsPopup::OnLinkNotOpened);
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("copyUserIdButton", [this] { CopyUserId(); });
    OnTap("consentButton", [this] { Spawn(_deps.consent.ShowPrivacySettingsAsync()); });
    Listen(_languageDropdown.OnSelected, this, &SettingsPopup::ChangeLanguage);
    // The player may have changed the permission while away, in the device settings that
    // OnNotificationsSwitched opens or elsewhere. A popup that isn't running skips this, since
    // OnShow checks the permission anew.
    Listen(_deps.desktop.OnFocusChanged, [this](bool focused) {
        if (focused && IsRunning()) Spawn(CheckPermissionAfterReturn());
    });
}

void SettingsPopup::BindSwitches() {
    for (const PlainSwitch& setting : PlainSwitches) {
        Listen(Find(setting.row).Add<SettingsItemController>().OnValueChanged, [this, &setting](bool on) {
            Track(on ? setting.tapOn : setting.tapOff);
            // Stored before it is announced, so a listener that reads the settings finds the new
            // value.
            _deps.settings.SetBool(setting.key, on);
            if (setting.announce) setting.announce(_deps.router, on);
        });
    }
    Listen(_notificationsRow.OnValueChanged, this, &SettingsPopup::OnNotificationsSwitched);
}

void SettingsPopup::BindLinks() {
    const ServiceAddresses& addresses = _deps.addresses;
    const SettingsPages& pages = _deps.pages;
    // The group starts hidden, and BindLink shows it with the first button that has somewhere to
    // lead. With no links at all it stays hidden.
    Find("links").SetActive(false);
    // The link worked out here only decides whether the button shows. The tap works it out again,
    // so it follows the locale of that moment.
    BindLink("privacyButton", pages.Link(addresses.privacy, "privacy"), [this] {
        Track(Tap::SettingsPrivacy);
        OpenPage(_deps.pages.Link(_deps.addresses.privacy, "privacy"));
    });
    BindLink("termsButton", pages.Link(addresses.terms, "terms"), [this] {
        Track(Tap::SettingsTerms);
        OpenPage(_deps.pages.Link(_deps.addresses.terms, "terms"));
    });
    // Without a mail address, or a program to write mail with, the page that says what to do.
    BindLink("supportButton", pages.Link(addresses.supportEmail, "support"), [this] {
        Track(Tap::SettingsSupport);
        // The empty address makes Link go for the page; given the mail address it would return
        // that address itself.
        if (_deps.addresses.supportEmail.empty()) return OpenPage(_deps.pages.Link({}, "support"));
        const std::string mail = SupportMailLink();
        if (!_deps.desktop.OpenLink(mail)) return OpenPage(_deps.pages.Link({}, "support"));
        // A true from OpenLink isn't the last word: OnLinkNotOpened can still arrive for this
        // link, and is only acted on if the link was noted here.
        HandedOn(mail);
    });
    BindLink("communityButton", addresses.community, [this] { _deps.desktop.OpenLink(_deps.addresses.community); });
}

void SettingsPopup::BindLink(std::string_view button, const std::string& address, std::function<void()> open) {
    Find(button).SetActive(!address.empty());
    // Nothing is bound to a hidden button, so the handlers can count on there having been a link
    // when the popup was built.
    if (address.empty()) return;
    Find("links").SetActive(true);
    OnTap(button, std::move(open));
}

void SettingsPopup::OnShow(const SettingsPopupData& data) {
    KeyValueSettings& settings = _deps.settings;
    for (const PlainSwitch& setting : PlainSwitches)
        Find<SettingsItemController>(setting.row).Initialize(settings.GetBool(setting.key, setting.onByDefault));

    // A permission taken away since the last time overrides the stored value, so this comes before
    // the read below. With the permission granted and nothing stored yet, the row shows on.
    if (!IsPermitted()) settings.SetBool(SettingsKeys::Notifications, false);
    _notificationsRow.Initialize(settings.GetBool(SettingsKeys::Notifications, true));

    Find<Label>("userIdText").SetText(data.userId);
    Find<Label>("versionText").SetText(Loc::Format("Settings/V", data.formattedVersion));
    ResetLanguageSelection();
}

void SettingsPopup::OnClosePressed() {
    Track(Tap::SettingsClose);
    Hide();
}

bool SettingsPopup::IsPermitted() const {
    return _deps.notifications.CheckPermissionStatus() == NotificationPermissionStatus::Granted;
}

// Switching on without the permission stores and announces nothing yet. The row already shows on,
// and CheckPermissionAfterReturn settles both row and setting once the player is back. Switching
// off needs no permission and is stored directly.
void SettingsPopup::OnNotificationsSwitched(bool on) {
    if (on && !IsPermitted())
        _deps.notifications.OpenNotificationSettings();
    else
        StoreNotifications(on);
    Track(on ? Tap::SettingsNotificationsOn : Tap::SettingsNotificationsOff);
}

void SettingsPopup::StoreNotifications(bool on) {
    _deps.settings.SetBool(SettingsKeys::Notifications, on);
    Announce<SetNotificationsEnabledEvent>(_deps.router, on);
}

Task<> SettingsPopup::CheckPermissionAfterReturn() {
    co_await NextFrame();
    // The setting follows the permission on every return, the player's own 'off' included.
    const bool granted =
        co_await _deps.notifications.CheckPermissionStatusAsync() == NotificationPermissionStatus::Granted;
    // Initialize raises no signal, so the value has to be stored and announced separately. It also
    // keeps this correction from being tracked as a tap.
    _notificationsRow.Initialize(granted);
    StoreNotifications(granted);
}

// The code is taken by value because the coroutine outlives the call that started it and still
// needs the code after the question is answered.
Task<> SettingsPopup::ChangeLanguage(std::string code) {
    // The question leaves at once, and so does every later one of the same popup: the game restarts behind it.
    if (auto* question = _deps.popups.GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup))
        question->SetHideDuration(0);
    const bool confirmed = co_await AskToConfirm(_deps.popups, Loc::Get("Settings/ChangeLanguage"),
                                                 Loc::Get("Settings/TheGameWillRestartTo"));
    // When the language is applied, nothing is left to do here. A declined question or a failed
    // change both fall through, and the dropdown goes back to the language in use.
    if (confirmed && co_await _deps.localization.ApplyAndRestartAsync(code)) co_return;
    ResetLanguageSelection();
}

void SettingsPopup::ResetLanguageSelection() {
    _languageDropdown.SelectSilent(_deps.localization.CurrentLanguageCode());
}

void SettingsPopup::CopyUserId() {
    Track(Tap::SettingsCopyUserId);
    _deps.desktop.SetClipboard(Data().userId);
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Settings/UserIDCopiedToClipboard")});
}

void SettingsPopup::OpenPage(const std::string& url) {
    if (url.empty()) return;
    if (_deps.desktop.OpenLink(url))
        HandedOn(url);
    else
        SayWhereThePageIs(url);
}

void SettingsPopup::HandedOn(std::string url) {
    // A device that opens them says nothing, so only the last few are kept.
    constexpr std::size_t Kept = 8;
    // At eight links the oldest makes room, so a ninth drops the first. A late failure of a
    // dropped link is then ignored.
    if (_handedOn.size() == Kept) _handedOn.erase(_handedOn.begin());
    _handedOn.push_back(std::move(url));
}

void SettingsPopup::OnLinkNotOpened(const std::string& url) {
    // Only the links of these buttons: other screens open links of their own.
    const auto ours = std::ranges::find(_handedOn, url);
    if (ours == _handedOn.end()) return;
    // Removed before anything else is opened: OpenPage may add to the same list, which would
    // invalidate the iterator. A failed mail link leads to the support page, and a failure of that
    // page leads to the message, so the fallbacks come to an end.
    _handedOn.erase(ours);
    if (url.starts_with("mailto:"))
        OpenPage(_deps.pages.Link({}, "support"));
    else
        SayWhereThePageIs(url);
}

void SettingsPopup::SayWhereThePageIs(std::string_view url) {
    // A page of the game's own is a file, which the player can open by its path.
    constexpr std::string_view File = "file://";
    const std::string where = url.starts_with(File) ? PercentDecode(url.substr(File.size())) : std::string(url);
    GameLogger::Log("UI", "[SettingsPopup] Nothing opened {0}; the player is told where it is", url);
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Format("Settings/PageNotOpened", where), PageToastSeconds});
}

std::string SettingsPopup::SupportMailLink() const {
    const std::string body = fmt::format("User ID: {}\nVersion: {}\n\n", Data().userId, Data().formattedVersion);
    // Subject and body are encoded because a bare space, line break or "&" would break up the
    // link's query; "Support Request" becomes "Support%20Request".
    return fmt::format("mailto:{}?subject={}&body={}", _deps.addresses.supportEmail, PercentEncode("Support Request"),
                       PercentEncode(body));
}

} // namespace vg
