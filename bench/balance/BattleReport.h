#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace vg {

class Driver;

/// How one battle went.
struct BattleReport {
    static constexpr int Groups = 20;
    static constexpr std::array BossGroups{10, 20};

    struct Group {
        float seconds = 0; ///< Of fighting: the time in popups doesn't count.
        int peakOnScreen = 0;
        float lowestHealth = 1; ///< A fraction of the maximum.
        int level = 0;
        int kills = 0; ///< Since the battle began.
        /// Of fighting while a living boss was in sight of the camera.
        float bossInSightSeconds = 0;
        /// Of the real time that a frame took to play and to draw on the CPU, the most over a quarter of a second.
        float slowestFrameMilliseconds = 0;
    };

    bool isWon = false;
    int lastGroup = 0;
    /// With the time that auto-play takes over its choices, which is about what a player takes.
    float seconds = 0;
    float firstLevelUpSeconds = 0;
    std::array<Group, Groups> groups;

    /// Counted from 1.
    const Group& GroupAt(int number) const { return groups.at(static_cast<std::size_t>(number - 1)); }
    int PeakOnScreen() const;
    /// The shortest time that a boss of the battle was fought in sight; none for a battle that met no boss.
    std::optional<float> ShortestBossInSight() const;
};

/// Called between two looks at the battle, with the seconds that it has been watched.
using BattleHands = std::function<void(Driver&, float seconds)>;

/// Runs the battle that has begun, or is about to, up to its result. Throws when it never ends. With a folder for
/// `screenshots`, leaves one of each wave group there, and one of the largest crowd on screen. `hands`, when given, may
/// play along, as a player's fingers would.
BattleReport WatchBattle(Driver& driver, const std::string& screenshots = {}, const BattleHands& hands = {});

} // namespace vg
