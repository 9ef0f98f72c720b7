#pragma once

#include "config/effects/RarityEffects.h"
#include "core/enums/RuneEnums.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// How many percent of a whole make it: the runes' odds are written in percent.
inline constexpr float PercentOfWhole = 100;

/// Changes the odds of one item quality on a level-up, in percent: 20 is a fifth more, -20 a fifth less.
struct SkillRarityPercentage {
    std::string skillRarity;
    float percentage = 0;
};

/// The same for the items that carry one tag, in percent of their weight.
struct SkillTypePercentage {
    std::string skillType;
    float percentage = 0;
};

/// What runes do beyond their category's base stats.
class RuneEffectsCsvLoader final : public RarityEffects<RuneRarity> {
public:
    struct Deps {
        AssetFiles& assets;
    };
    explicit RuneEffectsCsvLoader(Deps deps);

    [[nodiscard]] std::vector<SkillRarityPercentage> GetSkillRarityPercentages(std::string_view runeId,
                                                                               RuneRarity rarity) const;
    [[nodiscard]] std::vector<SkillTypePercentage> GetSkillTypePercentages(std::string_view runeId,
                                                                           RuneRarity rarity) const;
};

} // namespace vg
