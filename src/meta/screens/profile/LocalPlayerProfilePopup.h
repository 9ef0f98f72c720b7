#pragma once

#include "meta/services/profile/AvatarUnlockService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

/// The player as the profile shows them: name, id and avatars, with the one worn and the one looked at.
struct ProfileView {
    std::string displayName;
    std::string playerId;
    std::vector<AvatarUnlockProgress> avatars;
    std::string avatarInUse;
    AvatarUnlockProgress selectedAvatar;
};

struct LocalPlayerProfilePopupData {
    ProfileView view;
    std::function<void(std::string avatarKey)> onAvatarClicked;
    std::function<void()> onUseClicked;
    std::function<void()> onChangeNameClicked;
    std::function<void()> onCopyIdClicked;
};

/// The player's name and id, and every avatar with what it takes to wear it.
class LocalPlayerProfilePopup final : public PopupBase<LocalPlayerProfilePopupData> {
public:
    static constexpr PopupKey Key = "Popup_LocalPlayerProfile";

    explicit LocalPlayerProfilePopup(Node& node);

    void SetView(ProfileView view);

private:
    void OnShow(const LocalPlayerProfilePopupData& data) override { SetView(data.view); }
    void ShowGrid(const ProfileView& view);
    void ShowSelection(const AvatarUnlockProgress& avatar);
    void AddCell();

    std::vector<Node*> _cells;
};

} // namespace vg
