/*
 * Turns a cell, or the reward lying on it, into the plain description that the event board draws.
 * Cells with a behaviour of their own are looked up by type and icon key; paying cells are sorted
 * into runes, draws, gear and hero shards, which decide tile, frame and icon size. The functions
 * keep no state, so the same input and sprite asset give the same look.
 */
#include "liveops/diceboard/ZadireduCellLook.h"

#include "base/records/EnumNames.h"
#include "config/visuals/HeroVisualConfig.h"
#include "core/enums/BaseRarity.h"
#include "core/text/NumberFormatter.h"
#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "meta/model/rewards/ItemFace.h"
#include "meta/model/rewards/Reward.h"

namespace vg {
namespace {

using Util = ZadireduBoardUtil;

/// Rewards drawn at random when paid, shown as a case with a picture of what may come out.
bool IsDraw(RewardKind kind) {
    switch (kind) {
    case RewardKind::RandomEquipment:
    case RewardKind::RandomAnyEquipmentWithRarity:
    case RewardKind::RandomSgradeEquipment:
    case RewardKind::RandomScroll:
    case RewardKind::RandomRune:
    case RewardKind::RandomAnyRune:
    case RewardKind::RandomPrimalRune:
    case RewardKind::RandomHeroShard: return true;
    default: return false;
    }
}

} // namespace

std::string CellAmountText(int amount) { return amount < 1 ? std::string() : "x" + NumberFormatter::ToCompact(amount); }

EventBoardCell SpecialCellLook(const ZadireduCellSpriteSo& look, const std::string& cellType,
                               const std::string& iconKey, int startPot) {
    // The pot is read for the start cell alone. The glow goes by cell type, not icon key, so a
    // "Frag" cell glows whichever icon it shows.
    const bool start = cellType == Util::CellTypeStart;
    return {.tile = look.GetBackgroundSprite(cellType),
            .icon = look.GetCellTypeSprite(iconKey),
            .amount = start ? CellAmountText(startPot) : std::string(),
            .iconSize = look.GetIconSize(iconKey),
            .glows = start || cellType == Util::CellTypeSwitch || cellType == Util::CellTypeFrag,
            .spinsIcon = cellType == Util::CellTypeVeilgate};
}

EventBoardCell RewardCellLook(const ZadireduCellSpriteSo& look, const Reward& reward, const ItemFace& face,
                              HeroTier heroTier) {
    // These four flags can overlap, since rarity and kind are tested apart: a RandomEquipment
    // reward with a rarity set is both gear and draw. The order of the checks below settles which
    // one wins.
    const bool rune = reward.runeRarity != RuneRarity::None;
    const bool gear = reward.rarity != EquipmentRarity::None;
    const bool hero = reward.kind == RewardKind::HeroShard;
    const bool draw = IsDraw(reward.kind);
    // A hero's rarities are named as gear's are, so both find the same tiles.
    const std::string background = gear   ? std::string(EnumName(ToBaseRarity(reward.rarity)))
                                   : rune ? std::string(EnumName(ToBaseRarity(reward.runeRarity)))
                                   : hero ? std::string(EnumName(HeroVisualConfig::GetRarity(heroTier)))
                                          : std::string(EnumName(reward.kind));
    // Runes go before draws and draws before gear, unlike the tile's order. A RandomEquipment
    // reward with a rarity gets that rarity's tile but the random icon size, while a RandomRune
    // whose rune rarity is None gets the draw size and the tile named after its kind. Other
    // rewards keep 0.
    float iconSize = 0;
    if (rune)
        iconSize = look.runeIconSize;
    else if (draw)
        iconSize = look.randomIconSize;
    else if (gear)
        iconSize = look.equipmentIconSize;
    else if (hero)
        iconSize = look.heroIconSize;
    // The lift follows the draw flag alone, so a random rune with a rarity is sized as a rune and
    // still lifted.
    return {.tile = look.GetBackgroundSprite(background),
            .icon = face.Picture(),
            .amount = CellAmountText(reward.amount),
            .frame = rune || draw ? face.background : std::string(),
            .frameSize = rune ? look.runeFrameScale : look.caseFrameScale,
            .iconSize = iconSize,
            .iconLift = draw ? look.randomIconYOffset : 0};
}

} // namespace vg
