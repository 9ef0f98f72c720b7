#pragma once

#include "core/enums/ItemRarity.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Pvp_SeededRng;
struct Item;

/// The items of which nobody may hold more than a few.
inline constexpr std::pair<std::string_view, int> ItemCopyLimits[] = {{"item_split_shot", 3},
                                                                      {"item_damage_orbital", 4}};

/// `None` for any quality but the four that are rolled.
ItemRarity GetRarityFromQuality(std::string_view quality);
/// Every rarity by its own name, `Mythic` too; `None` for any other word.
ItemRarity ParseItemRarity(std::string_view quality);

/// Whether the two lists have an id in common.
bool HoldsAny(std::span<const std::string> held, std::span<const std::string> ids);

/// Appends a round's items to those that a fighter has been granted, or fewer when none is left to give.
void RollPvpGrants(std::span<const Item> items, std::vector<std::string>& granted, int count, Pvp_SeededRng& rng);

} // namespace vg
