#include "menu/start/UpdateRequiredHandler.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/input/IDesktop.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> UpdateRequiredHandler::ExecuteAsync(Node* overlayParent) {
    _status = _deps.updateCheck.Evaluate();
    if (_status == UpdateStatus::None) co_return;
    if (overlayParent) _overlayParent = Handle(*overlayParent);
    auto* popup = _deps.popups.GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup);
    // The check ends as the load did: whoever started it learns that the notice never showed.
    if (!popup) throw Error("the update notice's popup {} could not be loaded", PopupKeys::ConfirmationPopup);
    _popup = popup;
    _completion = TaskSource<>();

    const bool required = _status == UpdateStatus::Force;
    _data = {
        .title = Loc::Get(required ? "Services/UpdateRequired" : "Services/UpdateAvailable"),
        .description = Loc::Get(required ? "Services/ANewVersionIsRequired" : "Services/ANewVersionIsAvailable"),
        .buttons = {ConfirmationButton::Confirm(Bind(this, &UpdateRequiredHandler::OnUpdatePressed),
                                                Loc::Get("Services/Update"))},
        .showCloseButton = !required,
    };
    if (required)
        // The back key closes the notice as well, though it shows no close button: it comes back all the same.
        _data.onClose = Bind([this] { Spawn(ReshowAsync()); });
    else
        _data.onClose = Bind(this, &UpdateRequiredHandler::OnDismissed);

    ShowNotice();
    co_await _completion.GetFuture();
    while (IsNoticeUp()) co_await GetScheduler().NextFrame();
}

void UpdateRequiredHandler::ShowNotice() {
    if (Node* overlay = _overlayParent.Get()) _popup->GetNode().SetParent(*overlay, KeepPose::Local);
    _popup->Show(_data);
}

bool UpdateRequiredHandler::IsNoticeUp() const {
    return _popup && (_popup->IsShowing() || _popup->GetNode().IsActiveSelf());
}

void UpdateRequiredHandler::OnUpdatePressed() {
    // An empty address goes to the system as it is, which opens nothing.
    _deps.desktop.OpenLink(_deps.updateCheck.GetStoreUrl());
    if (_status == UpdateStatus::Force)
        Spawn(ReshowAsync());
    else
        _completion.Complete();
}

void UpdateRequiredHandler::OnDismissed() { _completion.Complete(); }

Task<> UpdateRequiredHandler::ReshowAsync() {
    while (IsNoticeUp()) co_await GetScheduler().NextFrame();
    if (_popup) ShowNotice();
}

} // namespace vg
