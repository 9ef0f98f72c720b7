#pragma once

#include "base/Lifetime.h"

namespace vg {

class Node;
class Pool;

/// Lets a behaviour be kept in a pool: `class CoinIcon final : public Behaviour, public IPoolable`.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Called each time it is handed out, once it is awake.
    virtual void OnPooledGet() {}
    /// Called first when it is given back.
    virtual void OnPooledReturn() {}

    /// True for an object whose node stays active while it rests; it gets the two calls below instead.
    virtual bool SupportsKeepActive() const { return false; }
    virtual void OnPooledActivate() {}
    virtual void OnPooledDeactivate() {}

    /// Does nothing when it is already back. An object that has outlived its pool is destroyed.
    void ReturnToPool();
    Pool* ParentPool() const { return _pool.Get(); }
    bool IsHandedOut() const { return _handedOut; }

private:
    friend Pool;

    Handle<Pool> _pool;
    Handle<Node> _pooledNode;
    bool _handedOut = false;
};

} // namespace vg
