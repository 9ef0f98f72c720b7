#pragma once

#include "core/pools/Pool.h"
#include "engine/scene/Node.h"

namespace vg {

/// Copies of a prefab, each with a `T` on it, made in advance under `parent`, which must outlive the pool's use.
template <class T> class ObjectPool final : public Pool {
public:
    /// Puts the `T`, and whatever else belongs there, on a new and still inactive node.
    using Attach = std::function<T&(Node&)>;

    static T& AddPlain(Node& node) { return node.Add<T>(); }

    ObjectPool(std::string prefab, int initialSize, Node& parent, Attach attach = AddPlain)
        : Pool({std::move(prefab), std::move(attach)}, initialSize, parent) {}

    T& Get() { return static_cast<T&>(Take()); }
};

} // namespace vg
