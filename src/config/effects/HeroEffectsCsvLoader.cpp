/*
 * Answers what a hero has gained by joining two effect tables, one with levels as thresholds and
 * one with stars. The two effect getters go through `Reached`, which appends the star lines to the
 * level lines, while the custom fields of both are merged into one map. The queries call `Load`
 * first, which fixes the order in which the files are read.
 */
#include "config/effects/HeroEffectsCsvLoader.h"

#include "base/text/StringUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace vg {

namespace {

// Both files share this format: thresholds are plain integers, and item or skill rows are refused.
EffectTable HeroFile(const AssetFiles& assets, std::string_view name) {
    return {assets,
            std::string(name),
            {.logPrefix = fmt::format("[HeroCSV] Config/{}:", name),
             .parseThreshold = StringUtils::ParseInt,
             .kinds = {EffectKind::Stat, EffectKind::GlobalStat, EffectKind::Custom}}};
}

} // namespace

HeroEffectsCsvLoader::HeroEffectsCsvLoader(Deps deps)
    : _levelEffects(HeroFile(deps.assets, "HeroLevelEffects")),
      _starEffects(HeroFile(deps.assets, "HeroStarEffects")) {}

void HeroEffectsCsvLoader::Load() const {
    _levelEffects.Load();
    _starEffects.Load();
}

std::vector<ItemEffect> HeroEffectsCsvLoader::GetReachedStatEffects(std::string_view heroId, int level,
                                                                    int stars) const {
    return Reached(EffectKind::Stat, heroId, level, stars);
}

std::vector<ItemEffect> HeroEffectsCsvLoader::GetReachedGlobalStatEffects(std::string_view heroId, int level,
                                                                          int stars) const {
    return Reached(EffectKind::GlobalStat, heroId, level, stars);
}

CustomFields HeroEffectsCsvLoader::GetReachedCustomFields(std::string_view heroId, int level, int stars) const {
    Load();
    CustomFields fields;
    _levelEffects.MergeCustomFields(heroId, level, fields);
    // Merged last, so a star's value replaces a level's value of the same name: 1 from a level and
    // 2 from a star give 2.
    _starEffects.MergeCustomFields(heroId, stars, fields);
    return fields;
}

bool HeroEffectsCsvLoader::HasGlobalStarEffect(std::string_view heroId, int star) const {
    // Loads both files although only the star table is asked, so the level file still comes first.
    Load();
    return std::ranges::any_of(_starEffects.LinesOf(heroId), [star](const EffectLine& line) {
        // Equality, not reach: an effect at star 3 answers true for 3 and false for 4.
        return line.kind == EffectKind::GlobalStat && line.threshold == star;
    });
}

std::vector<ItemEffect> HeroEffectsCsvLoader::Reached(EffectKind kind, std::string_view heroId, int level,
                                                      int stars) const {
    Load();
    auto effects = _levelEffects.Collect<ItemEffect>(heroId, level, kind, &EffectLine::effect);
    const auto fromStars = _starEffects.Collect<ItemEffect>(heroId, stars, kind, &EffectLine::effect);
    effects.insert(effects.end(), fromStars.begin(), fromStars.end());
    return effects;
}

} // namespace vg
