#pragma once

#include "core/enums/StatType.h"

#include <span>
#include <string_view>

namespace vg {

namespace ItemStatEffectsMap {

/// What one copy of an item does to its owner's stats. Many items work in other ways, and have no effects here.
std::span<const ItemEffect> OfItem(std::string_view itemId);
std::span<const ItemEffect> OfBargain(std::string_view bargainId);

} // namespace ItemStatEffectsMap

} // namespace vg
