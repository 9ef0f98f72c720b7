/*
 * Holds the battle's own wave rows and works out their groups once, at construction. The first
 * constructor copies the mode's rows, fits their zoom, hands them to the database and then lists
 * the groups; the second takes its rows as they are and only lists the groups.
 */
#include "battle/context/ActiveWaves.h"

#include "battle/context/BaseWaveGameMode.h"
#include "combat/components/Waves.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabaseSo.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <iterator>

namespace vg {

ActiveWaves::ActiveWaves(Deps deps)
    : _rows(deps.mode.GetActiveWaveConfigs().begin(), deps.mode.GetActiveWaveConfigs().end()) {
    SheetDatabase& database = deps.tables.database;
    const float aspect = deps.screen.Aspect();
    for (WaveConfig& row : _rows) {
        const ItemWeight* chapter = FindRow(database.itemWeights, &ItemWeight::chapter, row.chapter);
        // Dividing by the aspect raises the zoom level on a narrow screen: 9 at an aspect of 0.5
        // becomes 18. Rows whose chapter isn't found or has another type keep theirs.
        if (chapter && chapter->type == "Vertical") row.zoomLevel = row.convertedZoomLevel = row.zoomLevel / aspect;
    }
    // Follows the loop, so that the database receives the fitted zoom levels.
    database.SetActiveWaveConfigs(_rows);
    ListGroups();
}

ActiveWaves::ActiveWaves(std::vector<WaveConfig> rows) : _rows(std::move(rows)) { ListGroups(); }

void ActiveWaves::ListGroups() {
    for (const WaveConfig& row : _rows)
        if (std::ranges::find(_groups, row.waveGroup) == _groups.end()) _groups.push_back(row.waveGroup);
    // Filtered in table order and sorted afterwards, as the rows may name their groups in any
    // order.
    std::ranges::copy_if(_groups, std::back_inserter(_bossGroups), [this](int group) { return HasBoss(group); });
    std::ranges::sort(_bossGroups);
}

const WaveConfig* ActiveWaves::GetWaveConfig(int waveGroup) const {
    return FindRow(_rows, &WaveConfig::waveGroup, waveGroup);
}

bool ActiveWaves::HasBoss(int waveGroup) const {
    return std::ranges::any_of(
        _rows, [waveGroup](const WaveConfig& row) { return row.waveGroup == waveGroup && row.name == BossWaveName; });
}

float ActiveWaves::ComputeTotalWaveDuration() const {
    float total = 0;
    // Only the longest row of a group counts: rows of 30 and 45 in one group and 60 in another
    // make 105.
    for (const int group : Groups()) {
        int longest = 0;
        for (const WaveConfig& row : _rows)
            if (row.waveGroup == group) longest = std::max(longest, row.maxDuration);
        total += static_cast<float>(longest);
    }
    return total;
}

} // namespace vg
