/*
 * Registers the configuration services with a scope and reads the shipped tables. Most
 * registrations are factories that fetch what they need from the resolver when the object is made,
 * not while installing. The shipped tables have two ways in: read from the files by the scope's
 * own factory, or taken from a future that was started earlier.
 */
#include "config/InstallConfig.h"

#include "base/files/AssetFiles.h"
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
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/tuning/BossSpawnConfig.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"

#include <memory>
#include <utility>

namespace vg {

namespace {

void InstallTables(Scope& scope) {
    scope.AddMade<SheetDatabaseSo>([](Resolver& resolver) {
        return std::make_unique<SheetDatabaseSo>(LoadShippedTables(resolver.Get<AssetFiles>()));
    });
    // The database lives inside SheetDatabaseSo and is handed out by reference, so users of either
    // type see the same tables.
    scope.AddPart<SheetDatabase>([](Resolver& resolver) -> auto& { return resolver.Get<SheetDatabaseSo>().database; });
    InstallEffectFiles(scope);
}

void InstallLoading(Scope& scope) {
    scope.AddMade<RemoteConfig>([](Resolver& resolver) {
        std::vector<std::string_view> features;
        // The sections are collected when RemoteConfig is made, so their keys needn't be known
        // while this function runs. A section must be registered as IRemoteSection for its key to
        // be among the features read.
        for (const IRemoteSection* section : resolver.GetAll<IRemoteSection>()) features.push_back(section->Key());
        return std::make_unique<RemoteConfig>(
            RemoteConfigJsonStore::GetRemoteConfig(resolver.Get<AssetFiles>(), features));
    });
    scope.AddMade<ConfigurationSource>([](Resolver& resolver) {
        return std::make_unique<ConfigurationSource>(ConfigurationSource::Load(resolver.Get<AssetFiles>()));
    });
    // Registered under its interface too, so that users can ask for IRemoteConfigService without
    // knowing the class.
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
    // The asset's name is given apart from the type and needn't equal it: here the type's ending
    // is left out.
    AddDesignerAsset<MajorUpgradeEffectsSO>(scope, "MajorUpgradeEffects");
}

} // namespace

SheetDatabase LoadShippedTables(const AssetFiles& files) {
    SheetDatabase baked = SheetDatabase::Parse(files.Read("baked/tables.json"));
    // Has to follow the parsing, since it builds ids from the parsed rows. Without it the quests
    // and chapter milestones would lack them.
    baked.InitializeNonSerializedFields();
    return baked;
}

void InstallTablesLoadedAhead(Scope& scope, std::future<SheetDatabase> tables) {
    // A registration is copied, and a future can't be: the shared one hands its tables over once, to the first ask.
    auto loading = std::make_shared<std::future<SheetDatabase>>(std::move(tables));
    // If the tables are still loading, get waits for them here, and it rethrows an exception that
    // ended the loading. The SheetDatabase part needs no second registration, because it goes
    // through SheetDatabaseSo.
    scope.AddMade<SheetDatabaseSo>([loading](Resolver&) { return std::make_unique<SheetDatabaseSo>(loading->get()); });
}

void InstallEffectFiles(Scope& scope) {
    scope.Add<EquipmentEffectsCsvLoader>();
    scope.Add<RuneEffectsCsvLoader>();
    scope.Add<HeroEffectsCsvLoader>();
}

void InstallConfig(Scope& scope) {
    // This brings the effect file loaders along as well, so a scope set up here needs no call of
    // its own to InstallEffectFiles.
    InstallTables(scope);
    InstallLoading(scope);
    InstallTuning(scope);
    InstallVisualAssets(scope);
}

} // namespace vg
