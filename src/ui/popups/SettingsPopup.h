#pragma once

#include "ui/popups/PopupBase.h"

namespace vg {

class IConsentPlatform;
class IDesktop;
class INotificationService;
class KeyValueSettings;
class LanguageDropdown;
class LocalizationService;
class PopupLoader;
class Router;
struct ServiceAddresses;
class SettingsItemController;
class SettingsPages;

/// The player's id and the version text that the settings show, and that a support mail carries.
struct SettingsPopupData {
    std::string userId;
    std::string formattedVersion;
};

/// The player's switches, the language, the consent platform's own screen of their privacy choices, their user id, and
/// links: the privacy, terms and support pages open the addresses that services.json gives, or else the pages that
/// ship with the game; the community page only its own.
class SettingsPopup final : public PopupBase<SettingsPopupData> {
public:
    struct Deps {
        KeyValueSettings& settings;
        INotificationService& notifications;
        IConsentPlatform& consent;
        LocalizationService& localization;
        PopupLoader& popups;
        IDesktop& desktop;
        const ServiceAddresses& addresses;
        const SettingsPages& pages;
        Router& router;
    };
    SettingsPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const SettingsPopupData& data) override;

    void BindSwitches();
    void BindLinks();
    void BindLink(std::string_view button, const std::string& address, std::function<void()> open);

    bool IsPermitted() const;
    void OnNotificationsSwitched(bool on);
    void StoreNotifications(bool on);
    Task<> CheckPermissionAfterReturn();

    Task<> ChangeLanguage(std::string code);
    void ResetLanguageSelection();
    void CopyUserId();
    std::string SupportMailLink() const;
    /// Opens the page, or says where it is when nothing on the device opens it.
    void OpenPage(const std::string& url);
    void HandedOn(std::string url);
    void OnLinkNotOpened(const std::string& url);
    void SayWhereThePageIs(std::string_view url);

    Deps _deps;
    SettingsItemController& _notificationsRow;
    LanguageDropdown& _languageDropdown;
    /// Links of these buttons that the device has taken and not yet said whether it opened.
    std::vector<std::string> _handedOn;
};

} // namespace vg
