#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vg {

struct EvolutionConfig;
struct EvolutionData;

/// What a minor step of evolution raises.
enum class EvolutionType { Health, Damage };
enum class EvolutionState { Future, Available, Unlocked };
enum class EvolutionMajorUpgradeState { None, Unlocked, Available, Future };

/// One row of the track as the player sees it: a minor step, and perhaps a major upgrade beside it.
struct EvolutionCellData {
    EvolutionType evolutionType = EvolutionType::Health;
    EvolutionState evolutionState = EvolutionState::Future;
    std::string title;
    std::string stat;
    std::string description;
    int cost = 0;
    bool canAffordEvolution = false;
    /// The account level, on the last row that needs it.
    std::optional<int> level;

    EvolutionMajorUpgradeState majorUpgradeState = EvolutionMajorUpgradeState::None;
    std::string majorUniqueId;
    int majorConfigIndex = 0;
    std::string majorTitle;
    std::string majorStat;
    std::string majorDescription;
    std::optional<int> majorCost;
    bool canAffordMajorUpgrade = false;
};

/// The state of every evolution step. Minor steps are bought in order, and so are major upgrades, but neither waits
/// for the other: both only wait for the account level.
struct EvolutionTrack {
    static EvolutionTrack Build(const std::vector<EvolutionConfig>& rows, const EvolutionData& progress,
                                int accountLevel, std::int64_t coins);

    /// How many minor steps are bought.
    int BoughtSteps() const;

    /// In table order, which is from the bottom of the screen up.
    std::vector<EvolutionCellData> cells;
    // Positions in `cells`.
    std::optional<int> firstMajor;
    std::optional<int> lastMajor;
    std::optional<int> lastUnlockedMajor;
    std::optional<int> availableMajor;
    /// How many rows the account level has reached.
    int reachedRows = 0;
};

/// Whether one of the rows has a step of either kind on sale that the player can pay for.
bool CanBuyAny(const std::vector<EvolutionCellData>& cells);
bool HasMajorUpgrade(const EvolutionConfig& row);
bool IsUnlockedMajor(const EvolutionConfig& row, int topUnlockedMajorConfigIndex);

} // namespace vg
