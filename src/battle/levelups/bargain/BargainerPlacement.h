#pragma once

#include "base/math/Vec2.h"

namespace vg {

class IPlayableAreaService;
class Random;
struct GameplayConfig;

/// Where the bargainer sets up shop: a short walk from the hero and, between walls, clear of where a boss would land.
Vec2 PlaceBargainer(Vec2 hero, const IPlayableAreaService& area, const GameplayConfig& config, Random& random);

} // namespace vg
