#pragma once

#include "base/container/Handler.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/EntityProvider.h"
#include "engine/ecs/System.h"

namespace vg {

class Animator;
class BargainSelectionAction;
class IPlayableAreaService;
class IViewSpawner;
class Random;
struct GameplayConfig;

/// Places the bargainer when asked, and opens his offer the moment the hero reaches him, ahead of any queue.
class BargainSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        IViewSpawner& views;
        const IPlayableAreaService& area;
        Random& random;
        Factory<BargainSelectionAction> choices;
    };
    explicit BargainSystem(Deps deps);
    ~BargainSystem() override;

    void OnUpdate(float deltaTime) override;

private:
    void Spawn(Vec2 hero);
    void MeetIfReached(Vec2 hero);

    Deps _deps;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>, Without<IsDeadTagComponent>};
    Filter<BargainerTagComponent> _bargainers{_world, Without<IsDeadTagComponent>};
    std::unique_ptr<BargainSelectionAction> _choice;
};

/// The bargainer himself: he pops up, waits, and leaves once he has been met.
class BargainerView final : public EntityProvider, public IEntityView {
public:
    explicit BargainerView(Node& node);

    void OnViewInitialized() override;
    void OnViewUpdated() override;

private:
    void Initialize() override;

    Animator& _animator;
    bool _isExiting = false;
};

} // namespace vg
