/*
 * Converts between reward ids and rewards in both directions, with the patterns of the kinds table
 * as common ground. For reading, the ids that name no item are generated once from those patterns
 * and looked up whole, while gear, runes and hero shards are told by their prefix and taken apart.
 * For writing, the pattern of the reward's kind is filled in, after checks that the words it needs
 * exist. Both directions answer with an empty optional when there is no match.
 */
#include "meta/model/rewards/RewardIds.h"

#include "base/containers/StringMap.h"
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "meta/model/rewards/RewardKinds.h"

#include <algorithm>

namespace vg {
namespace {

using namespace StringUtils;

constexpr std::array PlainRarities{EquipmentRarity::Normal, EquipmentRarity::Good,      EquipmentRarity::Rare,
                                   EquipmentRarity::Epic,   EquipmentRarity::Legendary, EquipmentRarity::Mythic};

bool Mentions(const RewardKindInfo& info, std::string_view placeholder) {
    return Contains(ToLower(info.id), placeholder);
}
bool NamesItem(const RewardKindInfo& info) { return Mentions(info, "{item}") || Mentions(info, "{hero}"); }

/// Every reward of a kind that has an id.
std::vector<Reward> ListVariants(const RewardKindInfo& info) {
    // Starts from one bare variant, and each placeholder found in the id multiplies the list by
    // its values. The S-grade draw begins at Epic, so it ends with three variants: Epic, Legendary
    // and Mythic.
    std::vector<Reward> variants{{.kind = info.kind}};
    const auto vary = [&](std::string_view placeholder, const auto& values, auto assign) {
        if (!Mentions(info, placeholder)) return;
        // The old list is moved out first, so that pushing into `variants` can't disturb the loop.
        for (Reward& variant : std::exchange(variants, {})) {
            for (const auto value : values) {
                assign(variant, value);
                variants.push_back(variant);
            }
        }
    };
    const std::span rarities(std::ranges::find(PlainRarities, info.lowestRarity), PlainRarities.end());
    vary("{rarity}", rarities, [&](Reward& reward, EquipmentRarity rarity) {
        // The cast goes by number, so both rarity enumerations must agree on theirs; LadderRarity
        // casts back the same way.
        if (Contains(info.id, "Rune"))
            reward.runeRarity = static_cast<RuneRarity>(rarity);
        else
            reward.rarity = rarity;
    });
    vary("{slot}", EnumValues<EquipmentType>, [](Reward& reward, EquipmentType slot) { reward.equipmentType = slot; });
    vary("{category}", std::array{RuneCategory::Core, RuneCategory::Phase, RuneCategory::Iron},
         [](Reward& reward, RuneCategory category) { reward.runeCategory = category; });
    return variants;
}

/// The ids that name no item are few enough to list, so reading them can't disagree with writing them.
StringMap<Reward> ListFixedIds() {
    StringMap<Reward> ids;
    for (const RewardKind kind : EnumValues<RewardKind>) {
        const RewardKindInfo& info = DescribeKind(kind);
        if (NamesItem(info)) continue;
        for (const Reward& variant : ListVariants(info)) ids.emplace(FillRewardPattern(info.id, variant), variant);
    }
    return ids;
}

/// Takes "eqp_pistol_rare" apart at its last underscore.
template <class Rarity>
std::optional<std::pair<std::string, Rarity>> SplitItemId(std::string_view id, std::string_view prefix) {
    // "eqp_pistol_rare" is cut at 10 into "eqp_pistol" and Rare. "eqp_rare" is cut at 3, inside
    // the prefix of 4 letters, so it is refused.
    const std::size_t cut = id.rfind('_');
    if (!id.starts_with(prefix) || cut <= prefix.size()) return std::nullopt;
    const Rarity rarity = ParseEnum<Rarity>(id.substr(cut + 1), LetterCase::Ignore).value_or(Rarity::None);
    if (rarity == Rarity::None) return std::nullopt;
    return std::pair(std::string(id.substr(0, cut)), rarity);
}

} // namespace

std::optional<Reward> ParseRewardId(std::string_view id, int amount) {
    static const StringMap<Reward> fixedIds = ListFixedIds();
    if (const auto fixed = fixedIds.find(id); fixed != fixedIds.end()) return fixed->second.WithAmount(amount);

    // Gear and runes share the pattern "{item}_{rarity}", so only the prefix of the item id tells
    // them apart.
    if (const auto gear = SplitItemId<EquipmentRarity>(id, "eqp_"))
        return Reward::Equipment(gear->first, gear->second, 1, amount);
    if (const auto rune = SplitItemId<RuneRarity>(id, "rune_")) return Reward::Rune(rune->first, rune->second, amount);

    constexpr std::string_view ShardPrefix = "hero_shard_";
    // "hero_shard_joe" becomes the item id "hero_joe", from which FillRewardPattern strips "hero_"
    // again.
    if (id.starts_with(ShardPrefix))
        return Reward::HeroShard("hero_" + std::string(id.substr(ShardPrefix.size())), amount);
    return std::nullopt;
}

std::optional<std::string> FormatRewardId(const Reward& reward) {
    const RewardKindInfo& info = DescribeKind(reward.kind);
    const EquipmentRarity rarity = LadderRarity(reward);
    if (Mentions(info, "{item}")) {
        if (reward.itemId.empty() || rarity == EquipmentRarity::None) return std::nullopt;
    } else if (Mentions(info, "{rarity}")) {
        // Ids without an item are listed for the plain rarities alone, so others are turned away
        // here; a named item may have any rarity but None.
        if (std::ranges::find(PlainRarities, rarity) == PlainRarities.end()) return std::nullopt;
    }
    // A slot or a family that has no name has no id either.
    if (Mentions(info, "{slot}") && EnumName(reward.equipmentType).empty()) return std::nullopt;
    if (Mentions(info, "{category}") &&
        (reward.runeCategory == RuneCategory::None || EnumName(reward.runeCategory).empty()))
        return std::nullopt;
    std::string id = FillRewardPattern(info.id, reward);
    // A brace left over means an unfilled placeholder, such as {hero} when the item id doesn't
    // start with "hero_".
    if (Contains(id, "{")) return std::nullopt;
    return id;
}

} // namespace vg
