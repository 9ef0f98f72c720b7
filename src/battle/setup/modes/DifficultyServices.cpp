/*
 * Computes how strong enemies are and shifts that strength with the player's results.
 * ChapterMultiplierService scales a chapter's numbers by the stored difficulty coefficient, and
 * WaveGroupMultiplierService adds the growth within a run. DynamicDifficultyService changes the
 * coefficient after a win or loss, and the first service picks the new value up at its next call,
 * since both work on the same kind of repository.
 */
#include "battle/setup/modes/DifficultyServices.h"

#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabase.h"
#include "data/battle/DynamicDifficultyDataRepo.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// Of rows with the same key, the later one holds.
template <class Row> const Row* FindLastRow(const std::vector<Row>& rows, int Row::* field, int key) {
    // Searching backwards finds the last match first, without reading the rest.
    const auto last = std::ranges::find(rows.rbegin(), rows.rend(), key, field);
    return last != rows.rend() ? &*last : nullptr;
}

// The first entry for the chapter and type settles the search. If it lacks the wave group the
// result is null, even if a later entry has it, and the caller falls back to the layout's numbers.
const WaveGroupMultiplier* FindOverride(const WaveGroupMultiplierConfig& config, int chapterIndex,
                                        std::string_view chapterType, int waveGroup) {
    for (const ChapterOverrideMultipliers& chapter : config.chapterOverrides)
        if (chapter.chapterIndex == chapterIndex && chapter.chapterType == chapterType)
            return FindRow(chapter.multipliers, &WaveGroupMultiplier::waveGroup, waveGroup);
    return nullptr;
}

/// Of entries for the same group, the later one holds.
std::map<int, EnemyMultipliers> ByGroup(const std::vector<WaveGroupMultiplier>& entries) {
    std::map<int, EnemyMultipliers> groups;
    for (const WaveGroupMultiplier& entry : entries) groups[entry.waveGroup] = {entry.hpMult, entry.damageMult};
    return groups;
}

} // namespace

EnemyMultipliers ChapterMultiplierService::GetMultipliers(int chapterIndex) const {
    // Switching the feature off ignores the stored coefficient but does not reset it, so it counts
    // again once the feature is back on.
    const float k = _deps.remote.dynamicDifficultyConfigV2.enabled ? _deps.difficulty.GetCoefficient() : 1;
    // A remote entry replaces both of the table's numbers, not just one. With a coefficient of
    // 1.05, a remote health factor of 1.2 becomes 1.26.
    if (const auto* remote =
            FindLastRow(_deps.remote.chapterMultiplierConfig.multipliers, &ChapterMultiplier::chapter, chapterIndex))
        return {k * remote->hpMult, k * remote->damageMult};
    if (const auto* row = FindLastRow(_deps.tables.itemWeights, &ItemWeight::chapter, chapterIndex))
        return {k * row->hpMultiplier, k * row->damageMultiplier};
    // A chapter known to neither source still feels the coefficient.
    return {k, k};
}

WaveGroupMultiplierService::WaveGroupMultiplierService(Deps deps) : _deps(deps) { InitializeCache(); }

void WaveGroupMultiplierService::InitializeCache() {
    const WaveGroupMultiplierConfig& config = _deps.remote.waveGroupMultiplierConfig;
    // These keys are matched exactly, capitals included, against the chapter type passed to
    // GetMultipliers.
    _cache.clear();
    _cache["Open"] = ByGroup(config.openTypeMultipliers);
    _cache["Box"] = ByGroup(config.boxTypeMultipliers);
    _cache["Vertical"] = ByGroup(config.verticalTypeMultipliers);
    GameLogger::Log("CONFIG", "[WaveGroupMultiplier] Cache initialized - Open:{0} Box:{1} Vertical:{2}",
                    _cache["Open"].size(), _cache["Box"].size(), _cache["Vertical"].size());
}

EnemyMultipliers WaveGroupMultiplierService::GetMultipliers(int chapterIndex, std::string_view chapterType,
                                                            int waveGroup) const {
    const WaveGroupMultiplierConfig& config = _deps.remote.waveGroupMultiplierConfig;
    // Overrides are read from the settings at each call, whereas the layouts below come from the
    // copy made at construction.
    if (const auto* own = FindOverride(config, chapterIndex, chapterType, waveGroup))
        return {own->hpMult, own->damageMult};

    const auto layout = _cache.find(chapterType);
    if (layout == _cache.end()) {
        GameLogger::LogWarning("CONFIG", "[WaveGroupMultiplier] Unknown chapter type: {0}, using default (1.0, 1.0)",
                               chapterType);
        return {};
    }
    if (const auto usual = layout->second.find(waveGroup); usual != layout->second.end()) return usual->second;
    GameLogger::LogWarning("CONFIG",
                           "[WaveGroupMultiplier] No multiplier for type:{0} waveGroup:{1}, using default (1.0, 1.0)",
                           chapterType, waveGroup);
    return {};
}

void DynamicDifficultyService::Adjust(int playerLevel, int chapterIndex, bool isWin) {
    const DynamicDifficultyConfig& config = _deps.remote.dynamicDifficultyConfigV2;
    // Only a chapter at or above the player's level counts, so replaying old chapters cannot move
    // the coefficient.
    if (!config.enabled || chapterIndex < playerLevel || playerLevel < config.skipUntilLevel) return;

    // At level 4 with a rate of 0.1 and a loseDivisor of 2, a win multiplies by 1 + 0.1 / 2 = 1.05
    // and a loss by 1 - 0.1 / 4 = 0.975. At level 100 the same win gives only 1.01. A level of
    // zero gives no finite factor and is dropped by the check below.
    const auto root = static_cast<float>(std::sqrt(playerLevel));
    const float factor =
        isWin ? 1 + config.adjustmentRate / root : 1 - config.adjustmentRate / (config.loseDivisor * root);
    // The coefficient is kept for good, so a slip in the settings must not make it nonsense.
    if (std::isfinite(factor) && factor > 0)
        _deps.difficulty.SetCoefficient(_deps.difficulty.GetCoefficient() * factor);
}

} // namespace vg
