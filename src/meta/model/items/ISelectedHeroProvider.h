#pragma once

#include "data/loadout/HeroDataRepo.h"

#include <optional>
#include <vector>

namespace vg {

/// Who fights, and who stands behind them.
class ISelectedHeroProvider {
public:
    virtual ~ISelectedHeroProvider() = default;
    /// None until the first hero is unlocked.
    virtual std::optional<HeroData> GetSelectedHero() const = 0;
    virtual std::vector<HeroData> GetOwnedHeroes() const = 0;
};

} // namespace vg
