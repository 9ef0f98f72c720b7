/*
 * Registers the reward feature with the dependency scope and teaches prefabs one attribute. The
 * first group holds the services that decide, grant and sort rewards, the second the designer
 * assets and the services that display them. Last, the prefab library learns "reward-target",
 * which marks a node as a place that collected rewards can fly to.
 */
#include "meta/rewards/InstallRewards.h"

#include "base/container/Scope.h"
#include "base/records/EnumNames.h"
#include "config/DesignerAsset.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/PrefabLibrary.h"
#include "meta/rewards/ChestRewardService.h"
#include "meta/rewards/RewardDisplayService.h"
#include "meta/rewards/RewardFactory.h"
#include "meta/rewards/RewardGrantService.h"
#include "meta/rewards/RewardSortService.h"
#include "meta/rewards/chapters/ChapterRewardService.h"
#include "meta/rewards/chapters/ChapterRewardsBadge.h"
#include "meta/rewards/chapters/ChapterRewardsService.h"
#include "meta/rewards/chapters/ChaptersPopup.h"
#include "meta/rewards/choice/ChoiceChestService.h"
#include "meta/rewards/collection/RewardCollectionConfig.h"
#include "meta/rewards/collection/RewardCollectionService.h"
#include "meta/rewards/collection/RewardTargets.h"
#include "meta/rewards/views/RewardPopup.h"
#include "meta/rewards/views/RewardTooltipController.h"
#include "meta/rewards/visuals/EquipmentVisualConfig.h"
#include "meta/rewards/visuals/ItemFaces.h"
#include "meta/rewards/visuals/RarityPalette.h"
#include "meta/rewards/visuals/RewardIconDatabase.h"
#include "meta/rewards/visuals/RuneVisualConfig.h"

namespace vg {
namespace {

void InstallRules(Scope& scope) {
    // The accounts are a plain struct of references to repositories, so a function builds them by
    // having the resolver fill the members. The `credit` functions of the kinds table receive this
    // struct.
    scope.AddMade<RewardAccounts>(
        [](Resolver& services) { return std::make_unique<RewardAccounts>(services.Fill<RewardAccounts>()); });
    // `As` registers the service under the bootstrap interface too, so that code which knows only
    // the interface can reach it. Dropping it would leave the service usable but cut off from that
    // stage of the start.
    scope.Add<RewardFactory>().As<IBootstrapConfigurationCompleted>();
    scope.Add<RewardGrantService>();
    scope.Add<RewardSortService>();
    scope.Add<ChestRewardService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<ChapterRewardService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<ChapterRewardsService>().As<IBootstrapGameReady>();
    scope.Add<ChoiceChestService>();
}

void InstallLooks(Scope& scope) {
    AddDesignerAsset<RarityPalette>(scope, "RarityPalette");
    AddDesignerAsset<EquipmentVisualConfig>(scope, "EquipmentVisualConfig");
    AddDesignerAsset<RuneVisualConfig>(scope, "RuneVisualConfig");
    AddDesignerAsset<RewardIconDatabase>(scope, "RewardIconDatabase");
    AddDesignerAsset<RewardAnimationConfig>(scope, "RewardAnimationConfig");
    AddDesignerAsset<RewardCollectionConfig>(scope, "RewardCollectionConfig");
    AddDesignerAsset<ChaptersScrollConfig>(scope, "ChaptersScrollConfig");

    scope.Add<ItemFaces>();
    // This service and the tooltip controller are marked eager, unlike the others here, so they
    // don't wait for someone to ask for them.
    scope.Add<RewardDisplayService>().Eager();
    scope.Add<RewardTooltipController>().Eager();
    scope.Add<RewardTargetRegistry>();
    scope.Add<RewardCollectionService>();
    scope.Add<ChapterRewardsBadge>().As<ILobbyBadge>();
}

// Runs for a prefab element that carries the attribute: the value "Gem" puts a registrar for
// TargetType::Gem on the node. The value has to be the name of a TargetType.
void AddRewardTarget(Node& node, const PrefabElement& element) {
    const auto type = ParseEnum<TargetType>(element.Text("reward-target"));
    // Fail must not return, because the next line reads the parsed value without another check.
    if (!type) element.Fail("'reward-target' has an unknown value");
    node.Add<RewardTargetRegistrar>(*type);
}

} // namespace

void InstallRewards(Scope& scope) {
    InstallRules(scope);
    InstallLooks(scope);
    scope.Get<PrefabLibrary>().RegisterAttribute("reward-target", AddRewardTarget);
}

} // namespace vg
