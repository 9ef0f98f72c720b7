#pragma once

#include "base/math/Vec2.h"
#include "core/enums/RewardType.h"
#include "meta/model/rewards/ItemFace.h"

#include <functional>

namespace vg {

/// What one reward tile shows, and what a tap on it does.
struct RewardItemData {
    ItemFace face;
    int amount = 1;
    /// Off for gear, runes and shards, where one needs no number.
    bool countsSingle = true;
    /// A piece of gear: drawn in the scene, it reads one whatever its count.
    bool isGear = false;
    /// A hero's shard: drawn in the scene, it shows the mark of its hero's tier.
    bool isHero = false;
    /// Set on coin and scroll tiles only.
    RewardType type = RewardType::None;
    /// Is given the top of the tile, on the screen. Without it taps pass through.
    std::function<void(Vec2)> onClick = {};
};

} // namespace vg
