#pragma once

#include "combat/components/Orbitals.h"
#include "config/tables/ItemRows.h"

#include <optional>

namespace vg {

namespace ItemOrbitalMap {

/// The item whose holder's orbitals grow, spin faster and sweep in and out.
inline constexpr std::string_view EnhancedOrbitalsItemId = "item_enhanced_orbitals";

/// The orbitals that one copy of the item adds, as its row gives them, if any.
constexpr std::optional<SpawnOrbitalRequest> Find(const Item& item) {
    if (item.orbitalCount <= 0) return std::nullopt;
    return SpawnOrbitalRequest{item.orbitalCount, item.orbit, item.orbitalEffect};
}

} // namespace ItemOrbitalMap

} // namespace vg
