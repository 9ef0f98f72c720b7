#pragma once

#include "base/containers/StringMap.h"
#include "core/pools/PoolRegistrySO.h"
#include "core/pools/PoolSizes.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// A scene's pools by key. Their objects live under its node.
class PoolContainer final : public Behaviour {
public:
    PoolContainer(Node& node, PoolRegistrySO registry) : Behaviour(node), _poolRegistry(std::move(registry)) {}

    /// Makes one pool for each entry of the registry, in place of any earlier ones.
    void InitializePools() { InitializeEnemyPool({}); }
    /// The same, with other sizes for some of the keys.
    void InitializeEnemyPool(const PoolSizes& poolSizes);
    /// An entry whose prefab is broken, or whose key is taken, is logged and skipped.
    void CreatePool(const PoolConfigItem& entry, int size);

    bool HasPool(std::string_view key) const { return _pools.contains(key); }
    /// Null, and an error in the log, when there is no such pool of `T`.
    template <class T> ObjectPool<T>* GetPool(std::string_view key) const {
        auto* pool = dynamic_cast<ObjectPool<T>*>(FindPool(key));
        if (!pool) ReportMissing(key);
        return pool;
    }

private:
    Pool* FindPool(std::string_view key) const;
    static void ReportMissing(std::string_view key);

    PoolRegistrySO _poolRegistry;
    StringMap<std::unique_ptr<Pool>> _pools;
};

} // namespace vg
