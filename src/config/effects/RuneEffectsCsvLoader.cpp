/*
 * Binds the rarity lookups to the rune file and turns its skill rows into percentages. The
 * inherited `Collect` walks the rarities upwards, so several rows for one name come back as
 * separate entries, not as a sum.
 */
#include "config/effects/RuneEffectsCsvLoader.h"

namespace vg {

namespace {

// The sign is already in the value: a `Dec` row of 20 arrives here as -20.
template <class Percentage> Percentage ToPercentage(const EffectLine& line) { return {line.name, line.value}; }

} // namespace

using enum EffectKind;

RuneEffectsCsvLoader::RuneEffectsCsvLoader(Deps deps)
    : RarityEffects(deps.assets, "RuneEffects", "[RuneCSV] Loaded", {Stat, Custom, Item, SkillRarity, SkillType}) {}

std::vector<SkillRarityPercentage> RuneEffectsCsvLoader::GetSkillRarityPercentages(std::string_view runeId,
                                                                                   RuneRarity rarity) const {
    return Collect<SkillRarityPercentage>(runeId, rarity, SkillRarity, ToPercentage<SkillRarityPercentage>);
}

std::vector<SkillTypePercentage> RuneEffectsCsvLoader::GetSkillTypePercentages(std::string_view runeId,
                                                                               RuneRarity rarity) const {
    return Collect<SkillTypePercentage>(runeId, rarity, SkillType, ToPercentage<SkillTypePercentage>);
}

} // namespace vg
