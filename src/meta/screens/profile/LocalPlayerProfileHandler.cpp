#include "meta/screens/profile/LocalPlayerProfileHandler.h"

#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/input/IDesktop.h"
#include "meta/screens/profile/LocalPlayerProfilePopup.h"
#include "meta/screens/profile/PlayerNameChangeHandler.h"
#include "meta/services/profile/ProfileAnalytics.h"
#include "meta/services/profile/ProfileService.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> LocalPlayerProfileHandler::Execute() {
    using Self = LocalPlayerProfileHandler;
    _popup = _deps.popups.GetOrLoad<LocalPlayerProfilePopup>();
    if (!_popup || _popup->IsShowing()) co_return;
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    const Subscription changes = _deps.profile.OnProfileChanged.Subscribe(Bind(this, &Self::Refresh));

    _selectedKey = _deps.profile.GetAvatarKey();
    co_await _popup->ShowUntilClosed({.view = BuildView(),
                                      .onAvatarClicked = Bind(this, &Self::SelectAvatar),
                                      .onUseClicked = Bind(this, &Self::UseSelectedAvatar),
                                      .onChangeNameClicked = Bind(this, &Self::ChangeName),
                                      .onCopyIdClicked = Bind(this, &Self::CopyPlayerId)},
                                     [this] { _deps.analytics.LogOpen(); });
}

ProfileView LocalPlayerProfileHandler::BuildView() const {
    return {.displayName = _deps.profile.GetDisplayName(),
            .playerId = _deps.profile.GetPlayerId(),
            .avatars = _deps.avatars.GetProgress(),
            .avatarInUse = _deps.profile.GetAvatarKey(),
            .selectedAvatar = _deps.avatars.GetProgress(_selectedKey)};
}

void LocalPlayerProfileHandler::Refresh() { _popup->SetView(BuildView()); }

void LocalPlayerProfileHandler::SelectAvatar(std::string avatarKey) {
    _selectedKey = std::move(avatarKey);
    _deps.analytics.LogViewAvatar(_selectedKey);
    _deps.avatars.MarkSeen(_selectedKey);
    Refresh();
}

void LocalPlayerProfileHandler::UseSelectedAvatar() {
    if (_deps.avatars.IsLocked(_selectedKey)) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LocalPlayerProfile/AvatarLocked")});
        return;
    }
    _deps.analytics.LogUse(_selectedKey);
    _deps.profile.SetAvatarKey(_selectedKey);
    _popup->Hide();
}

void LocalPlayerProfileHandler::ChangeName() {
    _deps.analytics.LogEdit();
    _deps.nameChange.Execute();
}

void LocalPlayerProfileHandler::CopyPlayerId() {
    if (_deps.profile.GetPlayerId().empty()) return;
    _deps.desktop.SetClipboard(_deps.profile.GetPlayerId());
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LocalPlayerProfile/PlayerIDCopiedToClipboard")});
}

} // namespace vg
