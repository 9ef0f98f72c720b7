#pragma once

#include "engine/ecs/System.h"

namespace vg {

class IViewSpawner;
struct SpawnRigidbodyBulletRequest;

/// Launches the bosses' shots that physics moves, which bounce off walls and hurt by touch.
class ShooterBulletSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
    };
    explicit ShooterBulletSystem(Deps deps) : System(deps.world), _views(deps.views) {}

    void OnUpdate(float deltaTime) override;

private:
    void Spawn(const SpawnRigidbodyBulletRequest& request);

    IViewSpawner& _views;
};

} // namespace vg
