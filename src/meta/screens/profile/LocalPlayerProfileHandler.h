#pragma once

#include "base/container/Handler.h"

#include <string>

namespace vg {

class AvatarUnlockService;
class LocalPlayerProfilePopup;
class PlayerNameChangeHandler;
class PopupLoader;
class ProfileAnalytics;
class ProfileService;
class Router;
struct AvatarSelectionItemViewData;
struct AvatarUnlockProgress;
struct LocalPlayerProfilePopupData;

/// One opening of the player's own profile. Choosing an avatar closes it.
class LocalPlayerProfileHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ProfileService& profile;
        AvatarUnlockService& avatars;
        ProfileAnalytics& analytics;
        Factory<PlayerNameChangeHandler> nameChange;
        Router& router;
    };
    explicit LocalPlayerProfileHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    /// The record of the profile with `selectedKey` as the avatar looked at.
    LocalPlayerProfilePopupData BuildData(const std::string& selectedKey);
    AvatarSelectionItemViewData BuildItem(const AvatarUnlockProgress& progress, const std::string& selectedKey) const;
    void OnAvatarClicked(const std::string& avatarKey);
    void OnUseClicked(const std::string& avatarKey);
    void OnChangeNameClicked();

    Deps _deps;
    LocalPlayerProfilePopup* _popup = nullptr;
};

} // namespace vg
