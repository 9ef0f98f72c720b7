#include "meta/screens/runes/RuneMergeHandler.h"

#include "meta/screens/merge/MergePopup.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The merge popup, dressed for runes.
constexpr PopupKey RuneMergePopup = "Popup_RuneMerge";

} // namespace

Task<> RuneMergeHandler::Execute() {
    co_await _deps.popups.ShowUntilClosed<MergePopup>(RuneMergePopup, {&_deps.mergePolicy});
}

} // namespace vg
