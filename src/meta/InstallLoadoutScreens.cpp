/*
 * Registers what the gear and rune screens share: item descriptions, notices, merging with its
 * animation and sounds, and the equipment tab itself. Gear and runes each get a merge policy of
 * their own, while the merge animation is registered once.
 */
#include "meta/InstallLoadoutScreens.h"

#include "base/container/Scope.h"
#include "core/audio/FeatureSounds.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/screens/EquipmentTab.h"
#include "meta/screens/MergeAnimationController.h"
#include "meta/screens/MergeAnimationHandler.h"
#include "meta/screens/loadout/LoadoutNotices.h"
#include "meta/screens/merge/EquipmentMergePolicy.h"
#include "meta/screens/merge/MergeAnimationPopup.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "meta/screens/runes/RuneRewardPreview.h"
#include "ui/lobby/IMenuScreen.h"

namespace vg {

void InstallLoadoutScreens(Scope& scope) {
    scope.Add<ItemDescriber>();
    scope.Add<ItemInfoService>().Eager();
    scope.Add<LoadoutNotices>();
    scope.Add<EquipmentMergePolicy>();
    scope.Add<RuneMergePolicy>();
    // Eager, like the controller and the reward preview below: these don't wait until something
    // asks for them.
    scope.Add<MergeAnimationHandler>().Eager();
    scope.Add<MergeAnimationController>().Eager();
    scope.Add<RuneRewardPreview>().Eager();
    AddFeatureSounds<MergeSounds>(scope);
    AddMenuScreen<EquipmentTab>(scope, MainMenuTab::Equipment, "equipment/tab");
}

} // namespace vg
