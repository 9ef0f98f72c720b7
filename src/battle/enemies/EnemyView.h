#pragma once

#include "battle/enemies/EnemySizeRegistry.h"
#include "battle/enemies/EnemyVisualStateView.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/EntityProvider.h"
#include "engine/physics/RigidBody.h"

namespace vg {

class Collider;
class SortingGroup;

/// The pooled view of every enemy but the bosses. One prefab serves all kinds: the pool's id picks drawings and size.
///
/// A new enemy can't be touched for a frame. Then its collider is oversized for a moment, so that a group spawned on
/// one spot pushes itself apart, and only after that does it start to move.
class EnemyView final : public EntityProvider, public IEntityView {
public:
    explicit EnemyView(Node& node);

    void OnViewInitialized() override;
    void OnViewUpdated() override;
    bool FollowAlone(float deltaTime) override;

private:
    void Initialize() override;
    void Deinitialize() override;
    void ApplySize(float scale);
    void AdvanceSpawn();
    /// Whether the body's type may not be the one that the looks want.
    [[nodiscard]] bool MayNeedOtherType() const;
    /// Its kind's band, and how far what ails it brings it forwards inside that band.
    [[nodiscard]] int WantedDrawOrder() const;

    // What every update reads comes first, right behind the interface through which the view is followed: the
    // follow fetches those few lines of each view ahead of its turn.

    /// The type that this view last gave its body.
    BodyType _setType = BodyType::Dynamic;
    /// The looks were brought up to date alone this update: all that is left is what wakes nodes or touches the body.
    bool _isFollowedAlone = false;
    int _spawnFrame = 0;
    float _separationTimeLeft = 0;
    /// Its entity's, which never leaves it: a look up in the store would cost a trip to memory of its own.
    const FacingComponent* _facing = nullptr;
    EnemyVisualStateView _visualStateView;

    RigidBody& _body;
    Collider& _collider;
    SortingGroup& _sorting;
    int _baseDrawOrder = 0;
    const Vec2 _defaultCapsuleSize;
    /// The prefab's: the one that pushes a new enemy's crowd apart, whatever enemy last used the view.
    const float _spawnMass;
    const std::string& _enemyId;
    const EnemySizeDefinition _size;
};

} // namespace vg
