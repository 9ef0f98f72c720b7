/*
 * Builds a scene's pools from its registry and looks them up by key. A pool that can't be made
 * costs only itself: the error is logged and the loop goes on.
 */
#include "core/pools/PoolContainer.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "POOL";

} // namespace

void PoolContainer::InitializeEnemyPool(const PoolSizes& poolSizes) {
    if (!_pools.empty()) GetNode().DestroyChildren();
    _pools.clear();
    for (const PoolConfigItem& entry : _poolRegistry.poolConfigurations) {
        // An entry with an initial size of 10 and an override of 25 starts with 25. Overrides for
        // keys outside the registry have no effect.
        const auto size = poolSizes.find(entry.key);
        CreatePool(entry, size == poolSizes.end() ? entry.initialSize : size->second);
    }
}

void PoolContainer::CreatePool(const PoolConfigItem& entry, int size) {
    try {
        // Thrown inside the `try` to share its log line; the pool that holds the key stays.
        if (HasPool(entry.key)) throw Error("the key is taken");
        _pools.emplace(entry.key, entry.create(size, GetNode()));
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "Skipping the pool '{0}': {1}", entry.key, error.what());
    }
}

Pool* PoolContainer::FindPool(std::string_view key) const {
    const auto pool = _pools.find(key);
    return pool == _pools.end() ? nullptr : pool->second.get();
}

void PoolContainer::ReportMissing(std::string_view key) {
    GameLogger::LogError(Tag, "Pool with key '{0}' not found.", key);
}

} // namespace vg
