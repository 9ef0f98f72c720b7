#include "combat/views/PoolableFx.h"

#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

constexpr float DefaultLifetime = 1;

} // namespace

PoolableFx::PoolableFx(Node& node)
    : Behaviour(node),
      _lifetime(node.Source() ? node.Source()->Float("data-lifetime", DefaultLifetime) : DefaultLifetime) {}

void PoolableFx::Release() {
    if (ParentPool())
        ReturnToPool();
    else
        GetNode().Destroy();
}

void PoolableFx::OnEnable() {
    _age = 0;
    PlayFx();
}

void PoolableFx::OnUpdate() {
    if (_lifetime <= 0) return;
    _age += DeltaTime();
    if (_age >= _lifetime) Release();
}

} // namespace vg
