#pragma once

#include "config/effects/EffectTable.h"

#include <string_view>
#include <vector>

namespace vg {

/// What heroes gain from their levels and stars. In every answer the level perks come before the star perks. Both files
/// are read on the first question, the level file first.
class HeroEffectsCsvLoader final {
public:
    struct Deps {
        AssetFiles& assets;
    };
    explicit HeroEffectsCsvLoader(Deps deps);

    /// The effects that count while this hero is the one in battle.
    [[nodiscard]] std::vector<ItemEffect> GetReachedStatEffects(std::string_view heroId, int level, int stars) const;
    /// The effects that count for every hero, as long as this one is owned.
    [[nodiscard]] std::vector<ItemEffect> GetReachedGlobalStatEffects(std::string_view heroId, int level,
                                                                      int stars) const;
    [[nodiscard]] CustomFields GetReachedCustomFields(std::string_view heroId, int level, int stars) const;
    /// Whether exactly this star gives an effect for every hero.
    [[nodiscard]] bool HasGlobalStarEffect(std::string_view heroId, int star) const;

private:
    void Load() const;
    std::vector<ItemEffect> Reached(EffectKind kind, std::string_view heroId, int level, int stars) const;

    EffectTable _levelEffects;
    EffectTable _starEffects;
};

} // namespace vg
