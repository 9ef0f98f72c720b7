/*
 * Makes objects from the pool's template and keeps the resting ones in a first-in, first-out
 * queue. The constructor and `Reserve` fill that queue ahead of need; `Take` draws from its front,
 * and `Return` puts objects at its back. The handed-out flag, raised in `Take` and lowered in
 * `Return`, is what keeps an object from being queued twice.
 */
#include "core/pools/Pool.h"

#include "base/log/GameLogger.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace vg {

void IPoolable::ReturnToPool() {
    if (_pool)
        _pool->Return(*this);
    else if (_pooledNode)
        _pooledNode->Destroy();
}

Pool::Pool(PoolTemplate source, int initialSize, Node& parent) : _template(std::move(source)), _parent(parent) {
    _resting.reserve(static_cast<std::size_t>(std::max(initialSize, 0)));
    for (int i = 0; i < initialSize; ++i) PutToRest(Make());
}

IPoolable& Pool::Make() {
    // Created inactive, so that `attach` can finish before the node is switched on.
    Node& node =
        _template.prefab.empty() ? _parent.CreateChild({}, false) : _parent.Instantiate(_template.prefab, false);
    node.SetName(node.Name() + " (Pooled)");
    IPoolable& object = _template.attach(node);
    object._pool = this;
    object._pooledNode = node;
    if (object.SupportsKeepActive()) node.SetActive(true);
    // Growing here, where an object is made anyway, leaves `PutToRest` room to push without
    // allocating.
    if (++_made > _resting.capacity()) _resting.reserve(_made);
    return object;
}

// Entries whose node was destroyed while resting are dropped first, so their dangling object
// pointers are never followed.
IPoolable& Pool::Take() {
    while (RestingCount() > 0 && !_resting[_first].node) TakeFirst();

    IPoolable* object = nullptr;
    if (RestingCount() == 0) {
        GameLogger::LogWarning(
            "POOL", "Pool for '{0}' exhausted. Creating new instance. Consider increasing initial pool size.",
            _template.prefab);
        object = &Make();
    } else {
        object = TakeFirst().object;
    }

    object->_handedOut = true;
    if (object->SupportsKeepActive())
        object->OnPooledActivate();
    else
        object->_pooledNode->SetActive(true);
    object->OnPooledGet();
    return *object;
}

void Pool::Reserve(int count) {
    while (std::cmp_less(_made, count)) PutToRest(Make());
}

void Pool::Return(IPoolable& object) {
    // Queuing an object twice would later hand it to two users at once.
    if (!std::exchange(object._handedOut, false)) return;
    object.OnPooledReturn();
    // Without its node the object can't rest, so it is left out of the queue.
    if (object._pooledNode) PutToRest(object);
}

void Pool::PutToRest(IPoolable& object) {
    Node& node = *object._pooledNode;
    // Objects fresh from `Make` pass here too, so `OnPooledDeactivate` can come before any
    // `OnPooledGet`.
    if (object.SupportsKeepActive())
        object.OnPooledDeactivate();
    else
        node.SetActive(false);
    if (node.Parent() != &_parent) node.SetParent(_parent);
    // The taken front is dropped before the vector would have to grow.
    if (_first > 0 && _resting.size() == _resting.capacity()) {
        // With a capacity of 4, four entries and `_first` at 3, this erases three and moves the
        // last one to index 0.
        _resting.erase(_resting.begin(), _resting.begin() + static_cast<std::ptrdiff_t>(_first));
        _first = 0;
    }
    _resting.push_back({&object, node});
}

Pool::Resting Pool::TakeFirst() {
    Resting first = std::move(_resting[_first++]);
    // Once the last entry is taken, the vector restarts from index 0 and keeps its capacity.
    if (_first == _resting.size()) {
        _resting.clear();
        _first = 0;
    }
    return first;
}

} // namespace vg
