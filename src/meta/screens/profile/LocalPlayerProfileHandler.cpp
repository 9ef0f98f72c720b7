/*
 * Runs one showing of the player's own profile, from loading the popup until it closes. The popup
 * gets a record built from the profile and the avatar unlocks, with callbacks that lead back here.
 * Looking at another avatar rebuilds that record and hands it to the open popup, while using one
 * stores it and hides the popup.
 */
#include "meta/screens/profile/LocalPlayerProfileHandler.h"

#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "meta/screens/profile/LocalPlayerProfilePopup.h"
#include "meta/screens/profile/PlayerNameChangeHandler.h"
#include "meta/services/profile/AvatarUnlockService.h"
#include "meta/services/profile/ProfileAnalytics.h"
#include "meta/services/profile/ProfileService.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> LocalPlayerProfileHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<LocalPlayerProfilePopup>();
    if (!_popup || _popup->IsShowing()) co_return;
    // Both subscriptions are locals of the coroutine, so they last through the wait below and end
    // when it returns.
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    // A new name shows as soon as it is taken.
    const Subscription changes =
        _deps.profile.OnProfileChanged.Subscribe(Bind([this] { _popup->RefreshName(_deps.profile.GetDisplayName()); }));
    co_await _popup->ShowUntilClosed(BuildData(_deps.profile.GetAvatarKey()), [this] { _deps.analytics.LogOpen(); });
    _popup = nullptr;
}

LocalPlayerProfilePopupData LocalPlayerProfileHandler::BuildData(const std::string& selectedKey) {
    LocalPlayerProfilePopupData data{
        .DisplayName = _deps.profile.GetDisplayName(),
        .PlayerId = _deps.profile.GetPlayerId(),
        .SelectedAvatar = BuildItem(_deps.avatars.GetProgress(selectedKey), selectedKey),
        .OnAvatarClicked = Bind([this](const std::string& key) { OnAvatarClicked(key); }),
        .OnUseClicked = Bind([this](const std::string& key) { OnUseClicked(key); }),
        .OnChangeNameClicked = Bind([this] { OnChangeNameClicked(); }),
    };
    // The whole list is rebuilt on each look at an avatar, so marks, locks and progress are read
    // afresh.
    for (const AvatarUnlockProgress& progress : _deps.avatars.GetProgress())
        data.Avatars.push_back(BuildItem(progress, selectedKey));
    return data;
}

AvatarSelectionItemViewData LocalPlayerProfileHandler::BuildItem(const AvatarUnlockProgress& progress,
                                                                 const std::string& selectedKey) const {
    // Selected follows the avatar looked at, InUse the one stored in the profile: wearing A and
    // looking at B marks A in use and B selected.
    return {.AvatarKey = progress.avatarKey,
            .Current = progress.current,
            .Target = progress.target,
            .Selected = progress.avatarKey == selectedKey,
            .InUse = progress.avatarKey == _deps.profile.GetAvatarKey(),
            .IsLocked = progress.locked,
            .HasNotification = _deps.avatars.HasNotification(progress.avatarKey),
            .Description = progress.description};
}

void LocalPlayerProfileHandler::OnAvatarClicked(const std::string& avatarKey) {
    _deps.analytics.LogViewAvatar(avatarKey);
    // This comes before the rebuild, so that BuildItem asks for the notification after the avatar
    // was marked seen.
    _deps.avatars.MarkSeen(avatarKey);
    if (_popup) _popup->SetData(BuildData(avatarKey));
}

void LocalPlayerProfileHandler::OnUseClicked(const std::string& avatarKey) {
    // A locked avatar can be looked at but not used: the tap gives a message, and the popup stays
    // open with nothing stored or logged.
    if (_deps.avatars.IsLocked(avatarKey)) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LocalPlayerProfile/AvatarLocked")});
        return;
    }
    _deps.analytics.LogUse(avatarKey);
    _deps.profile.SetAvatarKey(avatarKey);
    if (_popup) _popup->Hide();
}

void LocalPlayerProfileHandler::OnChangeNameClicked() {
    _deps.analytics.LogEdit();
    _deps.nameChange.Execute();
}

} // namespace vg
