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
    explicit ActiveWaves(std::vector<WaveConfig> rows) : _rows(std::move(rows)) {}

    /// In table order.
    [[nodiscard]] std::span<const WaveConfig> Rows() const { return _rows; }
    /// The group's first row, or null.
    [[nodiscard]] const WaveConfig* GetWaveConfig(int waveGroup) const;
    [[nodiscard]] bool HasBoss(int waveGroup) const;
    /// Each group once, in the order of its first row.
    [[nodiscard]] std::vector<int> Groups() const;
    /// In rising order.
    [[nodiscard]] std::vector<int> BossGroups() const;
    /// How long the battle lasts if every group runs out of time.
    [[nodiscard]] float ComputeTotalWaveDuration() const;

private:
    std::vector<WaveConfig> _rows;
};

} // namespace vg
