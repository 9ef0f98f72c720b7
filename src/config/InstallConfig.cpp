#include "config/InstallConfig.h"

#include "config/InstallVisualAssets.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/loading/ConfigDownloadService.h"
#include "config/loading/ConfigurationLoadingService.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteConfigJsonStore.h"
#include "config/loading/RemoteConfigService.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/tuning/BossSpawnConfig.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"

#include <utility>

namespace vg {

namespace {

void InstallTables(Scope& scope) {
    scope.AddMade<SheetDatabaseSo>([](Resolver& resolver) {
        SheetDatabase baked = SheetDatabase::Parse(resolver.Get<AssetFiles>().Read("baked/tables.json"));
        baked.InitializeNonSerializedFields();
        return std::make_unique<SheetDatabaseSo>(std::move(baked));
    });
    scope.AddPart<SheetDatabase>([](Resolver& resolver) -> auto& { return resolver.Get<SheetDatabaseSo>().database; });
    scope.Add<EquipmentEffectsCsvLoader>();
    scope.Add<RuneEffectsCsvLoader>();
    scope.Add<HeroEffectsCsvLoader>();
}

void InstallLoading(Scope& scope) {
    scope.AddMade<RemoteConfig>([](Resolver& resolver) {
        return std::make_unique<RemoteConfig>(RemoteConfigJsonStore::GetRemoteConfig(resolver.Get<AssetFiles>()));
    });
    AddDesignerAsset<ConfigurationSource>(scope, "ConfigurationSource");
    scope.Add<RemoteConfigService>().As<IRemoteConfigService>();
    scope.Add<ConfigDownloadService>();
    scope.Add<ConfigurationLoadingService>();
}

void InstallTuning(Scope& scope) {
    AddDesignerAsset<LevelConfigSo>(scope, "LevelConfig");
    AddDesignerAsset<AutoPlayConfigSo>(scope, "AutoPlayConfig");
    AddDesignerAsset<BossSpawnConfig>(scope, "BossSpawnConfig");
    AddDesignerAsset<EnemySeparationConfigSo>(scope, "EnemySeparationConfig");
    AddDesignerAsset<FeatureFlagsSo>(scope, "FeatureFlags");
    AddDesignerAsset<MajorUpgradeEffectsSO>(scope, "MajorUpgradeEffects");
}

} // namespace

void InstallConfig(Scope& scope) {
    InstallTables(scope);
    InstallLoading(scope);
    InstallTuning(scope);
    InstallVisualAssets(scope);
}

} // namespace vg
