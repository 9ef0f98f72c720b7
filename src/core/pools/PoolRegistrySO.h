#pragma once

#include "core/pools/ObjectPool.h"

#include <vector>

namespace vg {

/// One pool that a scene fills as it starts: its key, how many to make first, and how to make them.
struct PoolConfigItem {
    std::string key;
    int initialSize = 10;
    std::function<std::unique_ptr<Pool>(int size, Node& parent)> create;
};

/// Which pools a scene has.
///
///     registry.Add<PoolableFx>("explosion", "views/explosion", 20);
struct PoolRegistrySO {
    std::vector<PoolConfigItem> poolConfigurations;

    template <class T>
    void Add(std::string key, std::string prefab, int initialSize = 10,
             typename ObjectPool<T>::Attach attach = ObjectPool<T>::AddPlain) {
        poolConfigurations.push_back({std::move(key), initialSize, [prefab, attach](int size, Node& parent) {
                                          return std::make_unique<ObjectPool<T>>(prefab, size, parent, attach);
                                      }});
    }
};

} // namespace vg
