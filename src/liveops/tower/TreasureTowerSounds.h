#pragma once

#include <array>
#include <string_view>

namespace vg {

/// The tower's own sounds, by their files.
struct TreasureTowerSounds {
    static constexpr std::string_view Goblin = "sfx/TreasureTowerGoblin";
    static constexpr std::array All{Goblin};
};

/// The track that plays while the player climbs.
struct TreasureTowerMusic {
    static constexpr std::string_view Climb = "music/TreasureTower";
    static constexpr std::array All{Climb};
};

} // namespace vg
