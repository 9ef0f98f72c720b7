#include "config/effects/HeroEffectsCsvLoader.h"

#include "base/text/StringUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace vg {

namespace {

EffectTable LoadFile(const AssetFiles& assets, std::string_view name) {
    const std::string logPrefix = fmt::format("[HeroCSV] Config/{}:", name);
    return {assets,
            name,
            {.logPrefix = logPrefix,
             .parseThreshold = StringUtils::ParseInt,
             .kinds = {EffectKind::Stat, EffectKind::GlobalStat, EffectKind::Custom}}};
}

} // namespace

HeroEffectsCsvLoader::HeroEffectsCsvLoader(Deps deps)
    : _levelEffects(LoadFile(deps.assets, "HeroLevelEffects")),
      _starEffects(LoadFile(deps.assets, "HeroStarEffects")) {}

std::vector<ItemEffect> HeroEffectsCsvLoader::GetReachedStatEffects(std::string_view heroId, int level,
                                                                    int stars) const {
    return Reached(EffectKind::Stat, heroId, level, stars);
}

std::vector<ItemEffect> HeroEffectsCsvLoader::GetReachedGlobalStatEffects(std::string_view heroId, int level,
                                                                          int stars) const {
    return Reached(EffectKind::GlobalStat, heroId, level, stars);
}

CustomFields HeroEffectsCsvLoader::GetReachedCustomFields(std::string_view heroId, int level, int stars) const {
    CustomFields fields;
    _levelEffects.MergeCustomFields(heroId, level, fields);
    _starEffects.MergeCustomFields(heroId, stars, fields);
    return fields;
}

bool HeroEffectsCsvLoader::HasGlobalStarEffect(std::string_view heroId, int star) const {
    return std::ranges::any_of(_starEffects.LinesOf(heroId), [star](const EffectLine& line) {
        return line.kind == EffectKind::GlobalStat && line.threshold == star;
    });
}

std::vector<ItemEffect> HeroEffectsCsvLoader::Reached(EffectKind kind, std::string_view heroId, int level,
                                                      int stars) const {
    auto effects = _levelEffects.Collect<ItemEffect>(heroId, level, kind, &EffectLine::effect);
    const auto fromStars = _starEffects.Collect<ItemEffect>(heroId, stars, kind, &EffectLine::effect);
    effects.insert(effects.end(), fromStars.begin(), fromStars.end());
    return effects;
}

} // namespace vg
