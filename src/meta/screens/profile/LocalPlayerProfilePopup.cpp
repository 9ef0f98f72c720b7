/*
 * Shows a profile record and passes the player's taps to the callbacks that it carries. SetData is
 * the way in both for the first showing and for each later record: it fits the grid to the
 * avatars, fills the texts and draws the avatar looked at. The popup keeps the record, the
 * selected key and the player id, which its buttons read when tapped.
 */
#include "meta/screens/profile/LocalPlayerProfilePopup.h"

#include "base/signals/Router.h"
#include "core/enums/ButtonColorPreset.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/input/IDesktop.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/Skins.h"

namespace vg {

AvatarSelectionItemView::AvatarSelectionItemView(Node& node) : Behaviour(node) {
    Listen(node.Get<Button>().OnClick, [this] {
        if (_onSelected) _onSelected(_avatarKey);
    });
}

// Cells are used again for other avatars, so each call must set every mark, including those to be
// switched off.
void AvatarSelectionItemView::Setup(const AvatarSelectionItemViewData& data,
                                    std::function<void(const std::string&)> onSelected) {
    _avatarKey = data.AvatarKey;
    _onSelected = std::move(onSelected);
    Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(data.AvatarKey);
    ApplySelected(data.Selected);
    SetInUse(data.InUse);
    SetLocked(data.IsLocked);
    Find("redDot").SetActive(data.HasNotification);
}

void AvatarSelectionItemView::ApplySelected(bool selected) { Find("selected").SetActive(selected); }
void AvatarSelectionItemView::SetInUse(bool inUse) { Find("inUsePanel").SetActive(inUse); }
void AvatarSelectionItemView::SetLocked(bool locked) { Find("lock").SetActive(locked); }

LocalPlayerProfilePopup::LocalPlayerProfilePopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("backgroundButton", [this] { Hide(); });
    // The button acts on the avatar looked at, which may differ from the one worn.
    OnTap("selectAvatarButton", [this] { Data().OnUseClicked(_selectedKey); });
    OnTap("changeNameButton", [this] { Data().OnChangeNameClicked(); });
    OnTap("copyPlayerIdButton", [this] { CopyPlayerId(); });
}

void LocalPlayerProfilePopup::SetData(LocalPlayerProfilePopupData data) {
    SetGrid(data.Avatars);
    RefreshName(data.DisplayName);
    _playerId = data.PlayerId;
    Find<Label>("playerIdText").SetText(_playerId);
    // A record without a selected avatar leaves the earlier selection, and the key that the button
    // sends, as they were.
    if (data.SelectedAvatar) SetSelection(*data.SelectedAvatar);
    // The move comes last because the steps above still read from the record.
    Data() = std::move(data);
}

void LocalPlayerProfilePopup::RefreshName(const std::string& displayName) {
    Find<Label>("playerNameText").SetText(displayName);
}

void LocalPlayerProfilePopup::SetGrid(const std::vector<AvatarSelectionItemViewData>& avatars) {
    // The grid grows or shrinks by the difference alone: from 12 cells to 10 avatars, the last two
    // go and the first ten are set up again. The node is destroyed before its pointer is dropped,
    // since the list is the way to reach it.
    while (_items.size() > avatars.size()) {
        _items.back()->GetNode().Destroy();
        _items.pop_back();
    }
    while (_items.size() < avatars.size()) {
        Node& cell = Find("cellTemplate").Clone(Find("avatarGrid"));
        cell.SetName("avatarCell");
        cell.SetActive(true);
        _items.push_back(&cell.Add<AvatarSelectionItemView>());
    }
    // The callback is looked up in the kept record at the time of the tap, not copied into the
    // cell.
    for (std::size_t index = 0; index < avatars.size(); ++index)
        _items[index]->Setup(avatars[index], [this](const std::string& key) { Data().OnAvatarClicked(key); });
}

void LocalPlayerProfilePopup::SetSelection(const AvatarSelectionItemViewData& avatar) {
    _selectedKey = avatar.AvatarKey;
    Find("selectedAvatar").GetOrAdd<AvatarUI>().SetAvatar(avatar.AvatarKey);
    Find<Label>("avatarDescriptionText").SetText(avatar.Description);
    // Only a locked avatar's button looks refused; the one worn can be put on again.
    SetButtonSkin(Find("selectAvatarButton"), avatar.IsLocked ? ButtonColorPreset::Gray : ButtonColorPreset::Yellow);

    Node& bar = Find("progressBar");
    // The bar is for locked avatars with something to count: 40 of 100 shows it, while a target of
    // 0 or an unlocked avatar hides it and leaves its fill and label untouched.
    bar.SetActive(avatar.Target >= 1 && avatar.IsLocked);
    if (!bar.IsActiveSelf()) return;
    bar.Get<FillBar>().SetProgress(avatar.Current, avatar.Target);
    bar.Find<Label>("label").SetText(NumberFormatter::ToCompact(avatar.Current) + "/" +
                                     NumberFormatter::ToCompact(avatar.Target));
}

void LocalPlayerProfilePopup::CopyPlayerId() const {
    // With no id the clipboard keeps what it held, and no message claims a copy.
    if (_playerId.empty()) return;
    _deps.desktop.SetClipboard(_playerId);
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LocalPlayerProfile/PlayerIDCopiedToClipboard")});
}

} // namespace vg
