/*
 * Creates pools by id and takes views from them. Prewarming, reserving and spawning all reach a
 * pool through PoolOf, which builds it on first need and remembers the outcome, even a null one.
 * The catalog entry decides the prefab, the behaviours and whether the pool holds entities or
 * plain effects. The pools keep pointers into the catalog for making further views, so the catalog
 * must outlive them.
 */
#include "combat/views/ViewPools.h"

#include "base/log/GameLogger.h"
#include "combat/views/ViewCatalog.h"
#include "core/pools/ObjectPool.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace vg {

ViewPools::ViewPools(Deps deps) : _deps(deps), _parent(deps.scene.Root().CreateChild("Views")) {}

// Defined here because destroying the pools needs the full Pool type, which the header only
// declares.
ViewPools::~ViewPools() = default;

void ViewPools::Prewarm(const PoolSizes& sizes, std::optional<int> mostEnemies) {
    using PerEnemy = ViewCatalog::Entry::PerEnemy;
    // These go first because PoolOf ignores the size for a pool that exists: with 10 here and 40
    // in the catalog, 10 are made. Ids that the catalog doesn't know are skipped without an error.
    for (const auto& [id, size] : sizes)
        if (_deps.catalog.Find(id)) PoolOf(id, size);
    for (const ViewCatalog::Entry& entry : _deps.catalog.Entries()) {
        int count = entry.initialSize;
        // With 12 enemies at most, an entry of 40 marked AtMostOne makes 12, and an entry of 8
        // marked AtLeastOne makes 12 as well. Without that number the catalog's count stands.
        if (mostEnemies && entry.perEnemy == PerEnemy::AtMostOne) count = std::min(count, *mostEnemies);
        if (mostEnemies && entry.perEnemy == PerEnemy::AtLeastOne) count = std::max(count, *mostEnemies);
        // A pattern with '*' names no single id, so its pools wait until Take meets a real one.
        if (count > 0 && !entry.pattern.ends_with('*')) PoolOf(entry.pattern, count);
    }
}

bool ViewPools::Reserve(const PoolSizes& sizes, int mostViews) {
    // The need is checked before the allowance, so the call that makes the last missing view still
    // returns true. With an allowance of 0 it makes no views towards the sizes, though it may
    // create empty pools.
    for (;; --mostViews) {
        // The pool nearest to running dry comes first.
        Pool* neediest = nullptr;
        for (const auto& [id, size] : sizes) {
            // Keeps unknown ids away from PoolOf, which would log an error and store a null pool
            // for them.
            const bool isKnown = _pools.find(id) != _pools.end() || _deps.catalog.Find(id);
            Pool* pool = isKnown ? PoolOf(id, 0) : nullptr;
            if (pool && std::cmp_less(pool->MadeCount(), size) &&
                (!neediest || pool->RestingCount() < neediest->RestingCount()))
                neediest = pool;
        }
        if (!neediest) return true;
        if (mostViews <= 0) return false;
        neediest->Reserve(static_cast<int>(neediest->MadeCount()) + 1);
    }
}

PoolableEntity* ViewPools::SpawnView(std::string_view id) { return Take<PoolableEntity>(id); }

PoolableFx* ViewPools::SpawnAnyFx(std::string_view id) { return Take<PoolableFx>(id); }

template <class T> T* ViewPools::Take(std::string_view id) {
    Pool* pool = nullptr;
    if (const auto known = _pools.find(id); known != _pools.end()) {
        pool = known->second.get();
    } else {
        // The ids of a start of many are only known now; the others were made before the battle, if at all.
        const ViewCatalog::Entry* entry = _deps.catalog.Find(id);
        const bool isOfMany = entry && entry->pattern.ends_with('*');
        // The view is wanted right now, so at least one is made even when the entry asks for none
        // ahead.
        pool = PoolOf(id, isOfMany ? std::max(entry->initialSize, 1) : 1);
    }
    // An id can be asked for as the wrong sort, such as a plain effect through SpawnView. The cast
    // then gives null, as it does for a missing pool.
    auto* typed = dynamic_cast<ObjectPool<T>*>(pool);
    return typed ? &typed->Get() : nullptr;
}

Pool* ViewPools::PoolOf(std::string_view id, int initialSize) {
    if (const auto known = _pools.find(id); known != _pools.end()) return known->second.get();
    const std::string key(id);
    std::unique_ptr<Pool> pool;
    // If no pool comes out, the null is stored all the same. Later calls for that id stop at the
    // lookup above and don't log again.
    RunLogged("POOL", [&] { pool = CreatePool(key, initialSize); });
    return (_pools[key] = std::move(pool)).get();
}

std::unique_ptr<Pool> ViewPools::CreatePool(const std::string& id, int initialSize) {
    const ViewCatalog::Entry* entry = _deps.catalog.Find(id);
    if (!entry) {
        GameLogger::LogError("POOL", "Pool with key '{0}' not found.", id);
        return nullptr;
    }
    std::string prefab = "views/" + id;
    // The id's own prefab wins; the fallback serves only when that one doesn't exist.
    if (!entry->fallbackPrefab.empty() && !_deps.prefabs.Exists(prefab)) prefab = entry->fallbackPrefab;

    // A node for each pool keeps every list of siblings short.
    Node& parent = _parent.CreateChild(id + " pool");
    if (entry->attachFx) return std::make_unique<ObjectPool<PoolableFx>>(prefab, initialSize, parent, entry->attachFx);
    // The pool can call this long after CreatePool has returned, whenever it grows, so the id is
    // captured as a copy. PoolableEntity is added before the entry's behaviours, which may count
    // on finding it on the node.
    return std::make_unique<ObjectPool<PoolableEntity>>(prefab, initialSize, parent,
                                                        [entry, id](Node& node) -> PoolableEntity& {
                                                            PoolableEntity& view = node.Add<PoolableEntity>(id);
                                                            entry->attach(node);
                                                            return view;
                                                        });
}

} // namespace vg
