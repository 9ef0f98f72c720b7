#include "meta/screens/profile/LocalPlayerProfilePopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/Skins.h"

namespace vg {

LocalPlayerProfilePopup::LocalPlayerProfilePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { Hide(); });
    OnTap("selectAvatarButton", [this] { Data().onUseClicked(); });
    OnTap("changeNameButton", [this] { Data().onChangeNameClicked(); });
    OnTap("copyPlayerIdButton", [this] { Data().onCopyIdClicked(); });
}

void LocalPlayerProfilePopup::SetView(ProfileView view) {
    Find<Label>("playerNameText").SetText(view.displayName);
    Find<Label>("playerIdText").SetText(view.playerId);
    ShowGrid(view);
    ShowSelection(view.selectedAvatar);
    Data().view = std::move(view);
}

void LocalPlayerProfilePopup::ShowGrid(const ProfileView& view) {
    while (_cells.size() < view.avatars.size()) AddCell();
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        Node& cell = *_cells[index];
        cell.SetActive(index < view.avatars.size());
        if (!cell.IsActiveSelf()) continue;

        const AvatarUnlockProgress& avatar = view.avatars[index];
        cell.Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(avatar.avatarKey);
        cell.Find("selected").SetActive(avatar.avatarKey == view.selectedAvatar.avatarKey);
        cell.Find("inUsePanel").SetActive(avatar.avatarKey == view.avatarInUse);
        cell.Find("lock").SetActive(avatar.locked);
        cell.Find("redDot").SetActive(avatar.hasNotification);
    }
}

void LocalPlayerProfilePopup::ShowSelection(const AvatarUnlockProgress& avatar) {
    Find("selectedAvatar").GetOrAdd<AvatarUI>().SetAvatar(avatar.avatarKey);
    Find<Label>("avatarDescriptionText").SetText(avatar.description);
    // Only a locked avatar's button looks refused; the one worn can be put on again.
    SetButtonSkin(Find("selectAvatarButton"), avatar.locked ? ButtonColorPreset::Gray : ButtonColorPreset::Yellow);

    Node& bar = Find("progressBar");
    bar.SetActive(avatar.locked && avatar.target > 0);
    bar.Get<FillBar>().SetProgress(avatar.current, avatar.target);
    bar.Find<Label>("label").SetText(NumberFormatter::ToCompact(avatar.current) + "/" +
                                     NumberFormatter::ToCompact(avatar.target));
}

void LocalPlayerProfilePopup::AddCell() {
    Node& cell = Find("cellTemplate").Clone(Find("avatarGrid"));
    cell.SetName("avatarCell");
    Listen(cell.Get<Button>().OnClick,
           [this, index = _cells.size()] { Data().onAvatarClicked(Data().view.avatars[index].avatarKey); });
    _cells.push_back(&cell);
}

} // namespace vg
