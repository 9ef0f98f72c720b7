#include "menu/start/UpdateRequiredHandler.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/input/IDesktop.h"
#include "engine/ui/Canvas.h"
#include "platform/version/UpdateCheckService.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> UpdateRequiredHandler::Execute(int sortOrder) {
    const UpdateStatus status = _deps.updateCheck.Evaluate();
    if (status == UpdateStatus::None) co_return;
    auto* popup = _deps.popups.GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup);
    // The check ends as the load did: whoever started it learns that the notice never showed.
    if (!popup) throw Error("the update notice's popup {} could not be loaded", PopupKeys::ConfirmationPopup);

    const bool required = status == UpdateStatus::Force;
    const Guard inFront = LiftToSortOrder(popup->GetNode(), sortOrder);
    do {
        co_await popup->ShowUntilClosed(BuildNotice(required));
        co_await GetScheduler().NextFrame();
    } while (required);
}

ConfirmationPopupData UpdateRequiredHandler::BuildNotice(bool required) {
    const auto openStore = [this] {
        if (const std::string url = _deps.updateCheck.GetStoreUrl(); !url.empty()) _deps.desktop.OpenLink(url);
    };
    return {
        .title = Loc::Get(required ? "Services/UpdateRequired" : "Services/UpdateAvailable"),
        .description = Loc::Get(required ? "Services/ANewVersionIsRequired" : "Services/ANewVersionIsAvailable"),
        .buttons = {{.text = Loc::Get("Services/Update"), .onClick = Bind(openStore)}},
        .showCloseButton = !required,
    };
}

} // namespace vg
