#pragma once

#include "core/pools/IPoolable.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// A pooled effect with no entity. It plays when it is taken, and goes back by itself after the seconds that its
/// prefab gives as `data-lifetime`; one whose lifetime is 0 goes back only when its user releases it.
class PoolableFx : public Behaviour, public IPoolable {
public:
    explicit PoolableFx(Node& node);

    void Release();

protected:
    virtual void PlayFx() {}
    virtual void StopFx() {}

private:
    void OnEnable() final;
    void OnUpdate() final;
    void OnPooledReturn() final { StopFx(); }

    float _lifetime;
};

} // namespace vg
