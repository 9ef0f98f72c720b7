#include "meta/screens/equipment/EquipmentMergeHandler.h"

#include "meta/screens/merge/EquipmentMergePolicy.h"
#include "meta/screens/merge/MergePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The merge popup, dressed for gear.
constexpr PopupKey EquipmentMergePopup = "Popup_EquipmentMerge";

} // namespace

Task<> EquipmentMergeHandler::Execute() {
    co_await _deps.popups.ShowUntilClosed<MergePopup>(EquipmentMergePopup, {&_deps.mergePolicy});
}

} // namespace vg
