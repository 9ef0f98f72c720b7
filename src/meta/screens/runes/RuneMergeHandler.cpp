/*
 * Opens the rune merge popup on the given merge policy and stays suspended until it closes.
 */
#include "meta/screens/runes/RuneMergeHandler.h"

#include "meta/screens/runes/RuneMergePolicy.h"
#include "meta/screens/runes/RuneMergePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> RuneMergeHandler::Execute() { co_await _deps.popups.ShowUntilClosed<RuneMergePopup>({&_deps.mergePolicy}); }

} // namespace vg
