#pragma once

#include <string_view>

namespace vg {

class Scope;

/// Covers the game with one prefab, in place of the one shown before. A piece of UI is shown on a canvas. Anything else
/// is filmed, as by its own camera if it has one; a `halfHeight` above 0 says how much of the world is seen.
void ShowPrefab(Scope& root, std::string_view prefab, float halfHeight);

} // namespace vg
