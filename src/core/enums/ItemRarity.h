#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The look of a level-up card.
enum class ItemRarity { None, Fine, Rare, Epic, Legendary, Mythic };
BOOST_DESCRIBE_ENUM(ItemRarity, None, Fine, Rare, Epic, Legendary, Mythic)

} // namespace vg
