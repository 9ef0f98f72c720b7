#include "combat/views/PoolableFx.h"

#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

constexpr float DefaultLifetime = 1;

} // namespace

PoolableFx::PoolableFx(Node& node)
    : Behaviour(node),
      _lifetime(node.Source() ? node.Source()->Float("data-lifetime", DefaultLifetime) : DefaultLifetime) {
    // Its age.
    KeepClock();
}

void PoolableFx::Release() {
    if (ParentPool())
        ReturnToPool();
    else
        GetNode().Destroy();
}

void PoolableFx::OnEnable() {
    ClockTime() = 0;
    PlayFx();
}

void PoolableFx::OnUpdate() {
    if (_lifetime <= 0) return;
    // Until it is due to go back, the stage ages it by itself.
    ArmClock(_lifetime);
    if ((ClockTime() += DeltaTime()) >= _lifetime) Release();
}

} // namespace vg
