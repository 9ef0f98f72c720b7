#pragma once

#include <string>

namespace vg {

class Node;

/// The medal of a place, or empty for a place without one: the first three places wear one.
std::string RankMedalSprite(int rank);

/// Fills the kit's `<rank-badge>`: a medal for the first places, the number for the others, nothing for 0.
void ShowRankBadge(Node& badge, int rank);

} // namespace vg
