/*
 * Loads one prefab through the library and keeps a pointer to it, so that the login call and later
 * WaitReady calls share one load.
 */
#include "battle/levelups/train/LuckyTrainAssetProvider.h"

#include "base/log/GameLogger.h"
#include "engine/scene/PrefabLibrary.h"

namespace vg {

void LuckyTrainAssetProvider::OnBootstrapLoginCompleted(const std::string&) { WaitReady(); }

const PrefabElement& LuckyTrainAssetProvider::WaitReady() {
    if (_asset) return *_asset;
    _asset = &_deps.prefabs.Load(Prefab);
    GameLogger::Log("ASSETS", "[LuckyTrainAssetProvider] Loaded {0}", AssetKey);
    return *_asset;
}

} // namespace vg
