#include "menu/start/UpdateRequiredHandler.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/input/IDesktop.h"
#include "platform/version/UpdateCheckService.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> UpdateRequiredHandler::ExecuteAsync(Node* overlayParent) {
    const UpdateStatus status = _deps.updateCheck.Evaluate();
    if (status == UpdateStatus::None) co_return;
    if (overlayParent) _overlayParent = Handle(*overlayParent);
    auto* popup = _deps.popups.GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup);
    // The check ends as the load did: whoever started it learns that the notice never showed.
    if (!popup) throw Error("the update notice's popup {} could not be loaded", PopupKeys::ConfirmationPopup);

    const bool required = status == UpdateStatus::Force;
    do {
        // The popup goes back under its home parent after each hide.
        if (Node* overlay = _overlayParent.Get()) popup->GetNode().SetParent(*overlay, KeepPose::Local);
        co_await popup->ShowUntilClosed(BuildNotice(required));
        co_await GetScheduler().NextFrame();
    } while (required);
}

ConfirmationPopupData UpdateRequiredHandler::BuildNotice(bool required) {
    // An empty address goes to the system as it is, which opens nothing.
    const auto openStore = [this] { _deps.desktop.OpenLink(_deps.updateCheck.GetStoreUrl()); };
    return {
        .title = Loc::Get(required ? "Services/UpdateRequired" : "Services/UpdateAvailable"),
        .description = Loc::Get(required ? "Services/ANewVersionIsRequired" : "Services/ANewVersionIsAvailable"),
        .buttons = {{.text = Loc::Get("Services/Update"), .onClick = Bind(openStore)}},
        .showCloseButton = !required,
    };
}

} // namespace vg
