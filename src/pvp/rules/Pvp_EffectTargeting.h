#pragma once

#include "pvp/rules/PvpFighterBodies.h"

#include <span>

namespace vg {

/// Which opposing fighters an area reaches, in one fixed order, so that every area hit lands the same way in every run.
namespace Pvp_EffectTargeting {

/// The living, not reviving opponents of `ownerTeam` whose bodies the circle touches: the first that fit in `results`
/// in the world's order, then nearest first and by hero index among equals. Gives how many it wrote.
inline int GetAffected(PvpFighterBodies& fighters, Vec2 center, float radius, int ownerTeam,
                       std::span<FighterBody> results) {
    return fighters.Gather().Touching({.from = center, .team = ownerTeam}, radius, results);
}

} // namespace Pvp_EffectTargeting

} // namespace vg
