/*
 * Defines the battle's physics layers once, on construction; each colliding pair is listed in both
 * layers' masks, so a change to one mask needs its counterpart changed too.
 */
#include "combat/views/BattleLayers.h"

#include "combat/components/Layers.h"
#include "engine/physics/Physics.h"

namespace vg {

BattleLayers::BattleLayers(Deps deps) {
    deps.physics.DefineLayer("Player", Layers::Player, Layers::Enemy);
    deps.physics.DefineLayer("Enemy", Layers::Enemy, Layers::Enemy | Layers::Player | Layers::Wall);
    deps.physics.DefineLayer("EnemyBullet", Layers::EnemyBullet, 0);
    deps.physics.DefineLayer("BouncingBullet", Layers::BouncingBullet, Layers::Wall);
    deps.physics.DefineLayer("Wall", Layers::Wall, Layers::Enemy | Layers::BouncingBullet);
}

} // namespace vg
