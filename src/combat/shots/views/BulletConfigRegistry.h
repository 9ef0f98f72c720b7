#pragma once

#include "config/visuals/SpriteName.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One look of the hero's bullets. An empty sprite keeps the one before it.
struct BulletConfig {
    std::string id;
    SpriteName sprite;
    float rayWidth = 0;
    bool isRotating = false;
    float spriteAngleOffset = 0;
    float spriteScale = 1;
    SpriteName burningSprite;
    SpriteName freezingSprite;
    SpriteName shockingSprite;
    SpriteName poisonSprite;
};
BOOST_DESCRIBE_STRUCT(BulletConfig, (),
                      (id, sprite, rayWidth, isRotating, spriteAngleOffset, spriteScale, burningSprite, freezingSprite,
                       shockingSprite, poisonSprite))

/// All the looks that the one pool of bullets can take on.
struct BulletConfigRegistry {
    std::vector<BulletConfig> configs;

    /// Null for an unknown id, whose bullet looks as its prefab does.
    [[nodiscard]] const BulletConfig* TryGetConfig(std::string_view id) const {
        return FindRow(configs, &BulletConfig::id, id);
    }
};
BOOST_DESCRIBE_STRUCT(BulletConfigRegistry, (), (configs))

} // namespace vg
