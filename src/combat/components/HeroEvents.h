#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"

#include <string>

namespace vg {

// Router messages that drive a hero's looks. `owner` is the null entity where a battle has only one hero.

/// Sent for each shot, so that the hero's look can flash a muzzle of the shot's shape.
struct BulletFiredEvent {
    std::string shapeId;
    Entity owner;
};
struct PlayerHealEvent {
    Entity owner;
};
struct InvulnerabilityTriggeredEvent {
    float duration = 0;
    Entity owner;
};
struct ClusterGrenadeCastEvent {
    Entity owner;
};
struct ElvenArchersCastEvent {
    Entity owner;
};
struct ShadowCastEvent {
    Entity owner;
};
struct IncinerateCastEvent {
    Vec2 origin;
    Vec2 cachedEnemyPos;
    float arc = 0;
    float range = 0;
    float lifetime = 0;
};

} // namespace vg
