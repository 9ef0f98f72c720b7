#pragma once

#include "base/containers/OrderedMap.h"
#include "config/visuals/SpriteName.h"
#include "core/enums/EquipmentEnums.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

struct Reward;

/// The picture of a reward, and the rarity whose colour its tile takes.
struct RewardIcon {
    SpriteName icon;
    /// The colour of the tile, for a reward that has no rarity of its own.
    EquipmentRarity rarity = EquipmentRarity::Normal;
    /// Drawn under the icon, for a draw: the case it comes in.
    SpriteName caseIcon;
};
BOOST_DESCRIBE_STRUCT(RewardIcon, (), (icon, rarity, caseIcon))

/// The pictures of the rewards that are no piece of gear, rune or hero.
struct RewardIconDatabase {
    /// By kind, or more exactly by kind and slot, category or rarity: "Gem", "Scroll/Boots", "ChoiceChest/Epic". A
    /// themed season's picture of a kind is under the kind and the theme, as "EventWheelChip/Hero".
    OrderedMap<std::string, RewardIcon> rewards;
    /// By `CollectableIconType`.
    OrderedMap<std::string, SpriteName> flyingIcons;

    [[nodiscard]] RewardIcon Find(const Reward& reward) const;
};
BOOST_DESCRIBE_STRUCT(RewardIconDatabase, (), (rewards, flyingIcons))

} // namespace vg
