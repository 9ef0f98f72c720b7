#include "core/pools/Pool.h"

#include "base/log/GameLogger.h"
#include "engine/scene/Node.h"

namespace vg {

void IPoolable::ReturnToPool() {
    if (_pool)
        _pool->Return(*this);
    else if (_pooledNode)
        _pooledNode->Destroy();
}

Pool::Pool(PoolTemplate source, int initialSize, Node& parent) : _template(std::move(source)), _parent(parent) {
    for (int i = 0; i < initialSize; ++i) PutToRest(Make());
}

IPoolable& Pool::Make() {
    Node& node =
        _template.prefab.empty() ? _parent.CreateChild({}, false) : _parent.Instantiate(_template.prefab, false);
    node.SetName(node.Name() + " (Pooled)");
    IPoolable& object = _template.attach(node);
    object._pool = this;
    object._pooledNode = node;
    if (object.SupportsKeepActive()) node.SetActive(true);
    return object;
}

IPoolable& Pool::Take() {
    while (!_resting.empty() && !_resting.front().node) _resting.pop_front();

    IPoolable* object = nullptr;
    if (_resting.empty()) {
        object = &Make();
        GameLogger::LogWarning(
            "POOL", "Pool for '{0}' exhausted. Creating new instance. Consider increasing initial pool size.",
            _template.prefab);
    } else {
        object = _resting.front().object;
        _resting.pop_front();
    }

    object->_handedOut = true;
    if (object->SupportsKeepActive())
        object->OnPooledActivate();
    else
        object->_pooledNode->SetActive(true);
    object->OnPooledGet();
    return *object;
}

void Pool::Return(IPoolable& object) {
    // Queuing an object twice would later hand it to two users at once.
    if (!std::exchange(object._handedOut, false)) return;
    object.OnPooledReturn();
    if (object._pooledNode) PutToRest(object);
}

void Pool::PutToRest(IPoolable& object) {
    Node& node = *object._pooledNode;
    if (object.SupportsKeepActive())
        object.OnPooledDeactivate();
    else
        node.SetActive(false);
    if (node.Parent() != &_parent) node.SetParent(_parent);
    _resting.push_back({&object, node});
}

} // namespace vg
