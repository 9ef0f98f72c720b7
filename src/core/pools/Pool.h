#pragma once

#include "core/pools/IPoolable.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

/// How a pool makes its objects: a prefab for the looks, and a step that puts the behaviour on it.
struct PoolTemplate {
    /// Empty for a bare node.
    std::string prefab;
    std::function<IPoolable&(Node&)> attach;
};

/// The part of `ObjectPool` that doesn't depend on the type. It never refuses: when it runs dry it makes one more,
/// and says so.
class Pool {
public:
    Pool(PoolTemplate source, int initialSize, Node& parent);
    Pool(const Pool&) = delete;
    virtual ~Pool() { _lifetime->ended = true; }

    void Return(IPoolable& object);
    /// Makes resting objects until the pool has made `count`, for a need that is known before it comes.
    void Reserve(int count);
    std::size_t RestingCount() const { return _resting.size() - _first; }
    /// Every object made, handed out or resting.
    std::size_t MadeCount() const { return _made; }
    std::shared_ptr<const Lifetime> GetLifetime() const { return _lifetime; }

protected:
    /// The object that has rested longest.
    IPoolable& Take();

private:
    struct Resting {
        IPoolable* object;
        /// Someone may destroy a resting node, and the object with it.
        Handle<Node> node;
    };

    IPoolable& Make();
    void PutToRest(IPoolable& object);
    Resting TakeFirst();

    PoolTemplate _template;
    Node& _parent;
    /// A queue from `_first` on, kept in one vector so that handing objects out and back never allocates. It has
    /// room for every object made, as no object rests twice.
    std::vector<Resting> _resting;
    std::size_t _first = 0;
    std::size_t _made = 0;
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

} // namespace vg
