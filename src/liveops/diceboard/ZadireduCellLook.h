#pragma once

#include "core/enums/HeroEnums.h"
#include "liveops/events/EventBoardView.h"

#include <string>

namespace vg {

struct ItemFace;
struct Reward;
struct ZadireduCellSpriteSo;

/// Nothing below one; otherwise how many a cell pays, as "x3".
std::string CellAmountText(int amount);

/// A cell that does something of its own, or a fragment still to find: its tile by its type, and the icon of
/// `iconKey`. The start cell shows its pot; the start, a crossroads and a fragment glow, and a gate's icon turns.
EventBoardCell SpecialCellLook(const ZadireduCellSpriteSo& look, const std::string& cellType,
                               const std::string& iconKey, int startPot);

/// A cell that pays what lies on it: the tile of its rarity or kind, and the icon sized as the asset says for runes,
/// draws, gear and heroes. Runes and draws stand in the square of their face. A hero's shards lie on the tile of the
/// rarity that the hero's tier has.
EventBoardCell RewardCellLook(const ZadireduCellSpriteSo& look, const Reward& reward, const ItemFace& face,
                              HeroTier heroTier = HeroTier::Normal);

} // namespace vg
