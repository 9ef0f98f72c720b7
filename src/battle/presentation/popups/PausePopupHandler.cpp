/*
 * Packs the caller's picks and callbacks into the pause popup's data and waits until the popup
 * closes.
 */
#include "battle/presentation/popups/PausePopupHandler.h"

#include "battle/presentation/popups/PausePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> PausePopupHandler::Show(std::vector<AcquiredEntryViewData> entries, std::function<void()> onContinuePressed,
                               std::function<void()> onQuitPressed, bool isTutorial) {
    // The values follow the field order of PausePopupData; the two callbacks share a type, so
    // swapping them would still compile.
    co_await _deps.popups.ShowUntilClosed<PausePopup>(
        PausePopupData{std::move(onContinuePressed), std::move(onQuitPressed), std::move(entries), isTutorial});
}

} // namespace vg
