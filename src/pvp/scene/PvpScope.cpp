#include "pvp/scene/PvpScope.h"

#include "base/container/Scope.h"
#include "battle/presentation/effects/DamageNumberStyleConfig.h"
#include "battle/presentation/effects/DamageTextContainerViewNew.h"
#include "battle/presentation/effects/FxSpriteAnimatorView.h"
#include "combat/InstallWeaponViews.h"
#include "combat/areas/views/InstallAreaViews.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/views/InstallBulletViews.h"
#include "combat/skills/ElvenArcherView.h"
#include "combat/skills/Incinerate.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "combat/views/PoolableFx.h"
#include "combat/views/ViewCatalog.h"
#include "combat/views/ViewPools.h"
#include "config/InstallConfig.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/loading/DesignerAsset.h"
#include "config/tuning/LevelConfigSo.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/scene/PvpHudRecords.h"
#include "pvp/scene/PvpSceneStarter.h"
#include "pvp/scene/Pvp_IncinerateConeView.h"
#include "pvp/setup/Pvp_StatBuilder.h"

namespace vg {
namespace {

/// Six fighters make a small share of a chapter's blasts and zones.
constexpr float MatchShareOfAreaViews = 0.02f;

} // namespace

void PvpScope::Configure(Scope& scope) {
    // Made first so that it dies last: all else holds entities.
    scope.Add<World>(World::UnreadRequests::Keep).Eager();
    AddDesignerAsset<PvpModeConfig>(scope, "PvpModeConfig");
    AddDesignerAsset<PvpUiFlowConfig>(scope, "PvpUiFlowConfig");

    LevelConfig& level = scope.Get<LevelConfigSo>().level;
    scope.AddInstance(level.playerConfig);
    scope.AddInstance(level.gameplayConfig);
    scope.AddInstance(level.orbitalConfig);
    scope.AddInstance(scope.Get<Scene>().Root().Instantiate("battle/camera").Get<Camera>());

    scope.Add<ViewCatalog>();
    InstallBulletViews(scope, scope.Get<ViewCatalog>());
    InstallWeaponViews(scope.Get<ViewCatalog>());
    InstallAreaViews(scope.Get<ViewCatalog>(), MatchShareOfAreaViews);
    scope.Get<ViewCatalog>().Add<FxSpriteAnimatorView>("permafrost_slow").Prewarm(6);
    scope.Get<ViewCatalog>().Add<Pvp_IncinerateConeView>(std::string(Incinerate::ConeViewId)).Prewarm(6);
    scope.Get<ViewCatalog>().AddFx<PoolableFx>("poison_area");
    // Each tick of a burn with wildfire lights a ring for almost half a second, and all six fighters may burn at once.
    scope.Get<ViewCatalog>().AddFx<PoolableFx>("wildfire_area").Prewarm(64);
    // An archer of each kind for each of the six fighters.
    scope.Get<ViewCatalog>().Add<ElvenArcherView>("elven_archer_*").Prewarm(6);
    scope.Add<ViewPools>().As<IViewSpawner>().As<IEntitySpawner>();
    scope.Add<ColliderEntityRegistry>();
    scope.Add<ElementalEffectApplier>();
    // A match reads the effect files afresh, for itself.
    InstallEffectFiles(scope);
    scope.Add<Pvp_StatBuilder>();
    AddDesignerAsset<DamageNumberStyles>(scope, "DamageNumbers");
    scope.AddPart<IDamageNumberRenderer>([](Resolver& resolver) -> IDamageNumberRenderer& {
        return resolver.Get<Scene>().Root().Instantiate("battle/damage_numbers").Add<DamageTextContainerViewNew>();
    });
    scope.Add<PvpSceneStarter>().As<PvpSceneStarter, IStartable>();
}

} // namespace vg
