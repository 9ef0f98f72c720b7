/*
 * Gives every chaser a push away from the neighbours that crowd it, in three passes over one list.
 * The first pass fills the grid and the list, and must be over before the second, or early enemies
 * would miss neighbours added after them. The second works out the pushes, and the third makes
 * newcomers solid.
 */
#include "battle/hero/crowd/EnemySeparationSystem.h"

#include "combat/components/Layers.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// Closer than this there is no telling which way is away. It also keeps an enemy from pushing itself.
constexpr float MinSqrDistance = 0.0001f;
// Neighbours on opposite sides can cancel out. This is a squared length, so a sum shorter than
// 0.0001 counts as no push.
constexpr float MinSqrPush = 1e-8f;

float StrengthOf(const EnemySeparationData& config) { return config.strength * config.weight; }

} // namespace

EnemySeparationSystem::EnemySeparationSystem(Deps deps)
    : System(deps.world), _strength(StrengthOf(deps.config.GetConfig("default"))) {}

void EnemySeparationSystem::OnUpdate(float) {
    _grid.Clear();
    _movers.clear();
    for (auto [enemy, movement, separation] : _enemies) {
        _grid.Add(movement.worldPosition);
        _movers.push_back({enemy, movement.worldPosition, &separation, false});
    }

    for (Mover& mover : _movers) {
        Separate(mover.position, *mover.separation);
        // An enemy without a radius gets a zero force from the call above, and isn't made solid
        // here.
        if (mover.separation->separationRadius <= 0) continue;
        mover.separation->needsCollisionEnabled = true;
        mover.isNewcomer = IsNewcomer(mover.enemy);
    }

    for (const Mover& mover : _movers)
        if (mover.isNewcomer) EnableCollision(mover.enemy);
}

bool EnemySeparationSystem::IsNewcomer(Entity enemy) const {
    const auto* physics = _world.Find<Rigidbody2DComponent>(enemy);
    return physics && !physics->collisionLayerEnabled && physics->collider2D;
}

// Nearer neighbours have more say in the direction, but the push is always at full strength.
void EnemySeparationSystem::Separate(Vec2 position, SeparationComponent& separation) const {
    // A negative radius would turn positive when squared. At zero each neighbour is turned away
    // below, before anything is divided by the radius.
    const float radius = std::max(separation.separationRadius, 0.f);
    Vec2 push;
    float nearestSqr = std::numeric_limits<float>::max();
    _grid.ForEachNeighbor(position, [&](Vec2 neighbor) {
        const Vec2 offset = neighbor - position;
        const float sqr = SqrLength(offset);
        // The infinitely distant places of half-empty cells are dropped here too.
        if (sqr >= radius * radius || sqr <= MinSqrDistance) return;
        const float distance = std::sqrt(sqr);
        // With a radius of 2, a neighbour at 0.5 weighs 0.75 and one at 1.5 only 0.25. The grid
        // looks one cell of 2 units to each side, so a larger radius would miss some neighbours.
        push -= offset / distance * (1 - distance / radius);
        nearestSqr = std::min(nearestSqr, sqr);
    });
    // With nobody in reach this stays at the largest float.
    separation.minNeighborDistanceSqr = nearestSqr;
    separation.separationForce = SqrLength(push) > MinSqrPush ? _strength * push / Length(push) : Vec2{};
}

// Call it only after IsNewcomer has said yes: the component and its collider are used unchecked.
// The flag set last makes that answer no from then on.
void EnemySeparationSystem::EnableCollision(Entity enemy) const {
    auto* physics = _world.Find<Rigidbody2DComponent>(enemy);
    physics->collider2D->SetExcludedLayers(physics->collider2D->ExcludedLayers() & ~Layers::Enemy);
    physics->rigidbody2D->SetType(BodyType::Dynamic);
    physics->collisionLayerEnabled = true;
}

} // namespace vg
