/*
 * Registers the reward services, their designer assets and the objects that display rewards in the
 * given scope, and teaches prefabs the "reward-target" attribute. InstallRewards is the one entry
 * point: it adds the rules, then the looks, and last takes PrefabLibrary out of the same scope, so
 * the library has to be obtainable there by then. From that point a prefab element that carries
 * the attribute goes through AddRewardTarget, which puts a registrar on its node.
 */
#include "meta/InstallRewards.h"

#include "base/container/Scope.h"
#include "base/records/EnumNames.h"
#include "config/loading/DesignerAsset.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/PrefabLibrary.h"
#include "meta/kit/rewards/RewardCollectionConfig.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/kit/rewards/RewardTooltipController.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RarityPalette.h"
#include "meta/kit/visuals/RewardIconDatabase.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/screens/rewards/ChapterRewardsBadge.h"
#include "meta/screens/rewards/ChaptersPopup.h"
#include "meta/services/rewards/ChapterRewardService.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/ChoiceChestService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/rewards/RewardSortService.h"

namespace vg {
namespace {

void InstallRules(Scope& scope) {
    scope.AddMade<RewardAccounts>(
        [](Resolver& services) { return std::make_unique<RewardAccounts>(services.Fill<RewardAccounts>()); });
    // The second type makes the service reachable through that interface as well as by its own
    // class; a service without it can't be found by code that asks for the interface.
    scope.Add<RewardFactory>().As<IBootstrapConfigurationCompleted>();
    scope.Add<RewardGrantService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<RewardSortService>();
    scope.Add<ChestRewardService>().As<IBootstrapConfigurationCompleted>();
    // Not to be confused with ChapterRewardsService on the next line: the two are separate classes
    // one letter apart, and only this one is registered under the interface.
    scope.Add<ChapterRewardService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<ChapterRewardsService>();
    scope.Add<ChoiceChestService>();
}

void InstallLooks(Scope& scope) {
    // Each asset is registered under a string equal to its type's name, so renaming a type leaves
    // the string to be dealt with separately.
    AddDesignerAsset<RarityPalette>(scope, "RarityPalette");
    AddDesignerAsset<EquipmentVisualConfig>(scope, "EquipmentVisualConfig");
    AddDesignerAsset<RuneVisualConfig>(scope, "RuneVisualConfig");
    AddDesignerAsset<RewardIconDatabase>(scope, "RewardIconDatabase");
    AddDesignerAsset<RewardAnimationConfig>(scope, "RewardAnimationConfig");
    AddDesignerAsset<RewardCollectionConfig>(scope, "RewardCollectionConfig");
    AddDesignerAsset<ChaptersScrollConfig>(scope, "ChaptersScrollConfig");

    scope.Add<ItemFaces>();
    scope.Add<RewardDisplayService>().Eager();
    scope.Add<RewardTooltipController>().Eager();
    scope.Add<RewardTargetRegistry>();
    scope.Add<RewardCollectionService>();
    scope.Add<ChapterRewardsBadge>().As<ILobbyBadge>();
}

void AddRewardTarget(Node& node, const PrefabElement& element) {
    // The attribute's text has to parse as a TargetType; the dereference further down counts on
    // Fail not returning for text that doesn't.
    const auto type = ParseEnum<TargetType>(element.Text("reward-target"));
    if (!type) element.Fail("'reward-target' has an unknown value");
    node.Add<RewardTargetRegistrar>(*type);
}

} // namespace

void InstallRewards(Scope& scope) {
    InstallRules(scope);
    InstallLooks(scope);
    // The name must match the one that AddRewardTarget reads from the element, so change both
    // together.
    scope.Get<PrefabLibrary>().RegisterAttribute("reward-target", AddRewardTarget);
}

} // namespace vg
