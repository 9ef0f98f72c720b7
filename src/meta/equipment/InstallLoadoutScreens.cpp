/*
 * Registers the describer, the info popups, the notices and the merge policies of gear and runes,
 * and adds EquipmentTab as the screen of the Equipment tab.
 */
#include "meta/equipment/InstallLoadoutScreens.h"

#include "base/container/Scope.h"
#include "meta/equipment/cards/ItemDescriber.h"
#include "meta/equipment/detail/ItemInfoService.h"
#include "meta/equipment/merge/EquipmentMergePolicy.h"
#include "meta/equipment/screen/EquipmentTab.h"
#include "meta/equipment/screen/LoadoutNotices.h"
#include "meta/runes_heroes/runes/popups/RuneMergePolicy.h"
#include "ui/lobby/IMenuScreen.h"

namespace vg {

void InstallLoadoutScreens(Scope& scope) {
    scope.Add<ItemDescriber>();
    // Its constructor subscribes to taps on reward tiles, so until an instance exists such a tap
    // opens nothing.
    scope.Add<ItemInfoService>().Eager();
    scope.Add<LoadoutNotices>();
    scope.Add<EquipmentMergePolicy>();
    scope.Add<RuneMergePolicy>();
    AddMenuScreen<EquipmentTab>(scope, MainMenuTab::Equipment, "equipment/tab");
}

} // namespace vg
