#pragma once

#include "meta/model/loadout/PlayerStats.h"

#include <cstdint>
#include <span>
#include <string>

namespace vg {

/// What the player's gear, runes, evolution and heroes add up to, worked out anew at every call.
class IPlayerStatService {
public:
    virtual ~IPlayerStatService() = default;
    /// With the selected hero.
    virtual PlayerStats GetPlayerStats() const = 0;
    virtual std::int64_t GetCombatPower() const = 0;
    /// Of the saved arena lineup.
    virtual std::int64_t GetLineupPower() const = 0;
    /// A hero that isn't owned counts for nothing, but keeps its place.
    virtual std::int64_t GetLineupPower(std::span<const std::string> lineupHeroIds) const = 0;
};

} // namespace vg
