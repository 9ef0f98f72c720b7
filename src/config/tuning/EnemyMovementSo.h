/*
 * Describes crowd movement in layers: flocking weights, then what a boid adds to them by
 * inheritance, then a kind of enemy that joins both with its colliders and mass. All numbers start
 * at zero, so a kind has no pull or size until its data is filled in.
 */
#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// Flocking weights.
struct HerdMovementConfig {
    float SeparationRadius = 0;
    float SeparationWeight = 0;
    float CohesionRadius = 0;
    float CohesionWeight = 0;
    float AlignmentRadius = 0;
    float AlignmentWeight = 0;
    float SeekWeight = 0;
    float MaxForce = 0;
};
BOOST_DESCRIBE_STRUCT(HerdMovementConfig, (),
                      (SeparationRadius, SeparationWeight, CohesionRadius, CohesionWeight, AlignmentRadius,
                       AlignmentWeight, SeekWeight, MaxForce))

struct BoidMovementConfig : HerdMovementConfig {
    // Separate from the inherited SeparationWeight; setting one leaves the other as it was.
    float SeparationForce = 0;
    bool pusher = false;
    int massIndex = 0;
};
// Without the base named here, the flocking weights would drop out of the description.
BOOST_DESCRIBE_STRUCT(BoidMovementConfig, (HerdMovementConfig), (SeparationForce, pusher, massIndex))

struct EnemyColliderConfig {
    float LargeColliderSize = 0;
    float SmallColliderSize = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyColliderConfig, (), (LargeColliderSize, SmallColliderSize))

/// How one kind of enemy moves in a crowd.
struct EnemyMovementSo {
    BoidMovementConfig movement;
    EnemyColliderConfig collider;
    float mass = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyMovementSo, (), (movement, collider, mass))

} // namespace vg
