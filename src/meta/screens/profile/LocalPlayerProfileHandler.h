#pragma once

#include "base/container/Handler.h"

#include <string>

namespace vg {

class AvatarUnlockService;
class IDesktop;
class LocalPlayerProfilePopup;
class PlayerNameChangeHandler;
class PopupLoader;
class ProfileAnalytics;
class ProfileService;
class Router;
struct ProfileView;

/// One opening of the player's own profile. Choosing an avatar closes it.
class LocalPlayerProfileHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ProfileService& profile;
        AvatarUnlockService& avatars;
        ProfileAnalytics& analytics;
        Factory<PlayerNameChangeHandler> nameChange;
        IDesktop& desktop;
        Router& router;
    };
    explicit LocalPlayerProfileHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    ProfileView BuildView() const;
    void Refresh();
    void SelectAvatar(std::string avatarKey);
    void UseSelectedAvatar();
    void ChangeName();
    void CopyPlayerId();

    Deps _deps;
    LocalPlayerProfilePopup* _popup = nullptr;
    std::string _selectedKey;
};

} // namespace vg
