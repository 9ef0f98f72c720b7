#pragma once

#include "base/math/Color.h"
#include "config/visuals/BattleAnimationTimings.h"

#include <boost/describe/class.hpp>

namespace vg {

/// How a body shows hits and elements. A colour's alpha is its strength.
struct StatusLookConfig {
    Color hit;
    Color burn;
    Color poison;
    Color freeze;
    Color shock;
    float hitEffectDuration = 0.05f;
    DamageAnimConfigSo squash;
    float squashCooldown = 0; ///< Hits that follow a squash sooner than this only flash.
};
BOOST_DESCRIBE_STRUCT(StatusLookConfig, (),
                      (hit, burn, poison, freeze, shock, hitEffectDuration, squash, squashCooldown))

struct EnemyLookConfig {
    StatusLookConfig enemy;
    StatusLookConfig boss;
};
BOOST_DESCRIBE_STRUCT(EnemyLookConfig, (), (enemy, boss))

} // namespace vg
