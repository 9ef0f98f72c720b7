/*
 * Translates rewards into two forms: tiles with a face, an amount and a tap handler, and
 * collectables that say which icon flies to which target. Both list conversions leave out rewards
 * that have no such form, so a result can be shorter than its input and positions need not match.
 * Faces of items, hero shards and random runes come from the face builder, the others from the
 * icon database. Sprite overrides arrive through the router and affect only faces built
 * afterwards.
 */
#include "meta/kit/rewards/RewardDisplayService.h"

#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/NumberFormatter.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RewardIconDatabase.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/rewards/IPatrolService.h"
#include "meta/model/rewards/RewardKinds.h"
#include "meta/model/rewards/TooltipMessages.h"

namespace vg {

RewardDisplayService::RewardDisplayService(Deps deps) : _deps(deps) {
    _iconRoute = _deps.router.Subscribe<ReplaceRewardIconCommand>([this](const ReplaceRewardIconCommand& command) {
        // An empty replacement takes the override away, and the database's icon is used again.
        if (command.replacementSprite.empty())
            _iconOverrides.erase(command.rewardKey);
        else
            _iconOverrides[command.rewardKey] = command.replacementSprite;
    });
}

RewardItemData RewardDisplayService::ToRewardItemData(const Reward& reward) const {
    RewardItemData tile{.face = FaceOf(reward),
                        .amount = reward.amount,
                        .countsSingle = reward.itemId.empty(),
                        .isGear = reward.kind == RewardKind::Equipment,
                        .isHero = reward.kind == RewardKind::HeroShard};
    // Only coins and scrolls set a type here; the other kinds keep the tile's default.
    if (reward.kind == RewardKind::Coin) tile.type = RewardType::Coin;
    if (reward.kind == RewardKind::Scroll) tile.type = GetScrollRewardType(reward.equipmentType);
    // Only a piece of gear shows its step above its rarity; a rune, a draw or a chest of such a rarity shows its card.
    if (!tile.isGear) tile.face.plusLevel = 0;
    // The handler keeps its own copy of the reward, because the tile can outlive the argument. The
    // router is held by reference and must outlive the tile. An invalid reward gets no handler.
    if (reward.IsValid())
        tile.onClick = [&router = _deps.router, reward](Vec2 position) {
            router.Publish(ShowRewardInfoTooltipCommand{reward, position});
        };
    return tile;
}

std::vector<RewardItemData> RewardDisplayService::ToRewardItemDataList(const std::vector<Reward>& rewards) const {
    std::vector<RewardItemData> tiles;
    for (const Reward& reward : rewards)
        if (HasTile(reward)) tiles.push_back(ToRewardItemData(reward));
    return tiles;
}

// Gear reads "x1" whatever its amount is, so a piece with an amount of 12 doesn't show "x12". For
// other kinds an amount of zero or less gives an empty text.
std::string WorldRewardAmountText(const RewardItemData& tile) {
    const int amount = tile.isGear ? 1 : tile.amount;
    return amount > 0 ? "x" + NumberFormatter::ToCompact(amount) : std::string();
}

std::string WorldRewardTierIcon(const RewardItemData& tile) { return tile.isHero ? tile.face.tierIcon : std::string(); }

// Gear and runes need a row in their table, while other kinds pass unchecked. ToRewardItemData
// doesn't repeat this test, so it matters only for lists.
bool RewardDisplayService::HasTile(const Reward& reward) const {
    const SheetDatabase& tables = _deps.tables.database;
    if (reward.kind == RewardKind::Equipment) return FindRow(tables.equipments, &EquipmentConfig::id, reward.itemId);
    if (reward.kind == RewardKind::Rune) return FindRow(tables.runes, &RuneConfig::id, reward.itemId);
    return true;
}

std::optional<CollectableData> RewardDisplayService::ToCollectableData(const Reward& reward) const {
    // A kind described without a flight gives no collectable; its tile is not affected by that.
    const auto& flight = DescribeKind(reward.kind).flight;
    if (!flight) return std::nullopt;

    CollectableData collectable{flight->icon, flight->target, reward.amount};
    if (reward.kind == RewardKind::Scroll) {
        collectable.iconType = GetScrollCollectableIconType(reward.equipmentType);
    } else if (reward.kind == RewardKind::PatrolCoin) {
        // The reward's amount is multiplied by the hourly coins: 4 at 250 an hour fly as 1000. The
        // multiplication saturates, so a huge reward stops at the limit instead of overflowing.
        collectable.amount = SaturatingMultiply(reward.amount, _deps.patrol.CalculateAccumulatedRewards().hourlyCoins);
    }
    return collectable;
}

std::vector<CollectableData> RewardDisplayService::ToCollectableDataList(const std::vector<Reward>& rewards) const {
    std::vector<CollectableData> collectables;
    for (const Reward& reward : rewards)
        if (const auto collectable = ToCollectableData(reward)) collectables.push_back(*collectable);
    return collectables;
}

// Relies on Boots having the highest value of the known slots, since anything above it counts as
// unknown.
RewardType RewardDisplayService::GetScrollRewardType(EquipmentType slot) {
    // A tile of no known slot is marked as nothing, where gear's own rule falls back to the weapon's scrolls.
    return slot > EquipmentType::Boots ? RewardType::None : EquipmentUtil::GetScrollRewardType(slot);
}

CollectableIconType RewardDisplayService::GetScrollCollectableIconType(EquipmentType slot) {
    // Relies on the scroll icons standing in the order of the slots, three values further on: slot
    // value 2 becomes icon value 5. Reordering either enum would change the result without a
    // compile error.
    return static_cast<CollectableIconType>(static_cast<int>(slot) + 3);
}

ItemFace RewardDisplayService::FaceOf(const Reward& reward) const {
    // These three return at once, so neither a sprite override nor a configured background reaches
    // them.
    if (reward.kind == RewardKind::Equipment) return _deps.faces.Gear(reward.itemId, reward.rarity);
    if (reward.kind == RewardKind::Rune) return _deps.faces.Rune(reward.itemId, reward.runeRarity);
    if (reward.kind == RewardKind::HeroShard) return _deps.faces.HeroShard(reward.itemId);

    ItemFace face;
    if (reward.kind == RewardKind::RandomRune) {
        face = _deps.faces.RandomRune(reward.runeCategory, reward.runeRarity);
    } else if (reward.kind == RewardKind::RandomAnyRune) {
        face = _deps.faces.RandomRune(RuneCategory::None, reward.runeRarity);
    } else if (reward.kind == RewardKind::RandomPrimalRune) {
        face = _deps.faces.RandomRune(RuneCategory::Primal, reward.runeRarity);
    } else {
        // An override is looked up under the kind's name with "Icon" added, such as "CoinIcon",
        // and wins over the database's icon. The rarity from LadderRarity comes first, and the
        // database's rarity serves only where that is None.
        const RewardIcon look = _deps.icons.Find(reward);
        const EquipmentRarity rarity = LadderRarity(reward);
        face = _deps.faces.Plain(_iconOverrides.ValueOr(std::string(EnumName(reward.kind)) + "Icon", look.icon),
                                 rarity == EquipmentRarity::None ? look.rarity : rarity);
        face.caseIcon = look.caseIcon;
    }
    // Set last, so that a configured background replaces the one the face was built with.
    if (const auto background = ConfiguredBackground(reward)) face.background = *background;
    return face;
}

// No value means that the face keeps its own background. Chests and random gear follow the
// reward's rarity and rune kinds its separate rune rarity, while random hero shards, their chest
// and hero XP use Rare whatever the reward says.
std::optional<std::string_view> RewardDisplayService::ConfiguredBackground(const Reward& reward) const {
    const EquipmentVisualConfig& gear = _deps.gear;
    switch (reward.kind) {
    case RewardKind::Scroll:
    case RewardKind::RandomScroll: return gear.ScrollBackground();
    case RewardKind::BasicKey: return gear.GetKeyBackground(KeyType::Basic);
    case RewardKind::BetterKey: return gear.GetKeyBackground(KeyType::Better);
    case RewardKind::SGradeKey: return gear.GetKeyBackground(KeyType::SGrade);
    case RewardKind::RuneKey: return gear.GetKeyBackground(KeyType::Rune);
    case RewardKind::RandomEquipment:
    case RewardKind::RandomAnyEquipmentWithRarity:
    case RewardKind::RandomSgradeEquipment:
    case RewardKind::ChoiceChest:
    case RewardKind::SgradeChoiceChest: return gear.GetBackground(reward.rarity);
    case RewardKind::RandomHeroShard:
    case RewardKind::HeroShardChoiceChest:
    case RewardKind::HeroXp: return gear.GetBackground(EquipmentRarity::Rare);
    case RewardKind::RandomRune:
    case RewardKind::RandomAnyRune:
    case RewardKind::RandomPrimalRune:
    case RewardKind::RuneChoiceChest:
    case RewardKind::PrimalRuneChoiceChest: return _deps.runes.GetRarityBackground(reward.runeRarity);
    default: return std::nullopt;
    }
}

} // namespace vg
