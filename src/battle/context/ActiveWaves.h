#pragma once

#include "config/tables/WaveConfig.h"

#include <span>

namespace vg {

class BaseWaveGameMode;
class Screen;
class SheetDatabaseSo;

/// The wave rows of this battle: a copy of the mode's, with the zoom of corridor chapters made to fit the screen's
/// width.
class ActiveWaves final {
public:
    struct Deps {
        const BaseWaveGameMode& mode;
        SheetDatabaseSo& tables;
        const Screen& screen;
    };
    explicit ActiveWaves(Deps deps);
    explicit ActiveWaves(std::vector<WaveConfig> rows);

    /// In table order.
    [[nodiscard]] std::span<const WaveConfig> Rows() const { return _rows; }
    /// The group's first row, or null.
    [[nodiscard]] const WaveConfig* GetWaveConfig(int waveGroup) const;
    [[nodiscard]] bool HasBoss(int waveGroup) const;
    /// Each group once, in the order of its first row.
    [[nodiscard]] std::span<const int> Groups() const { return _groups; }
    /// In rising order.
    [[nodiscard]] std::span<const int> BossGroups() const { return _bossGroups; }
    /// How long the battle lasts if every group runs out of time.
    [[nodiscard]] float ComputeTotalWaveDuration() const;

private:
    void ListGroups();

    std::vector<WaveConfig> _rows;
    // The rows never change, and the waves and the HUD look at their groups over and over.
    std::vector<int> _groups;
    std::vector<int> _bossGroups;
};

} // namespace vg
