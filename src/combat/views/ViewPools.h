#pragma once

#include "base/containers/StringMap.h"
#include "combat/views/IViewSpawner.h"
#include "core/pools/PoolSizes.h"

#include <memory>
#include <optional>

namespace vg {

class Pool;
class PrefabLibrary;
class Scene;
class ViewCatalog;

/// A battle's pools: one for each id that is asked for, built as the catalog says.
class ViewPools final : public IViewSpawner {
public:
    struct Deps {
        const ViewCatalog& catalog;
        PrefabLibrary& prefabs;
        Scene& scene;
    };
    explicit ViewPools(Deps deps);
    ~ViewPools() override;

    /// Builds the pools that the catalog prewarms and those in `sizes`, which has the last word on how large. What
    /// comes one for each enemy follows `mostEnemies`, when it is known.
    void Prewarm(const PoolSizes& sizes, std::optional<int> mostEnemies = {});

    /// Makes at most `mostViews` views ahead towards each pool in `sizes` having made at least its size, one at a time
    /// for the pool with the fewest resting. Tells whether every pool has made its size.
    bool Reserve(const PoolSizes& sizes, int mostViews);

    PoolableEntity* SpawnView(std::string_view id) override;

private:
    PoolableFx* SpawnAnyFx(std::string_view id) override;

    template <class T> T* Take(std::string_view id);
    Pool* PoolOf(std::string_view id, int initialSize);
    std::unique_ptr<Pool> CreatePool(const std::string& id, int initialSize);

    Deps _deps;
    Node& _parent;
    StringMap<std::unique_ptr<Pool>> _pools; ///< Null for an id that has been reported missing.
};

} // namespace vg
