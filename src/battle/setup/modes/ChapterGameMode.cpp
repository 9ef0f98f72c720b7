/*
 * Answers the battle's questions about one chapter: its waves, events, item odds, multipliers,
 * music, rewards and tutorial steps. The constructor fixes the chapter number and copies the
 * matching table rows, so a later change of the player's selection does not reach a running
 * battle. Item odds may come from a lower chapter's row, and the methods that read other columns
 * of that row ask HasOwnRow first. Multipliers are fetched from the two services at each call.
 */
#include "battle/setup/modes/ChapterGameMode.h"

#include "battle/setup/modes/DifficultyServices.h"
#include "combat/components/Pickups.h"
#include "config/tables/SheetDatabase.h"
#include "core/enums/LevelType.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ecs/Filter.h"
#include "meta/services/rewards/ChapterRewardService.h"
#include "meta/tutorial/IFTUEService.h"

#include <algorithm>
#include <iterator>

namespace vg {
namespace {

constexpr int MusicTrackCount = 10;

// The tutorial's funnel counts the first chapter's waves, and the start and end of the next three chapters.
constexpr int LastFTUEWave = 19;
// Wave 1 is reported as step 7 and wave 19 as step 25.
constexpr int FTUEStepsBeforeWaves = 6;

struct FTUEChapter {
    int chapter;
    const char* startName;
    const char* endName;
    int startStep; ///< The end is the step after it.
};
// Each end step is derived as startStep + 1, so chapter 2 takes steps 35 and 36; the number after
// a start must stay free.
constexpr FTUEChapter FTUEChapters[] = {
    {2, "second_chapter_start", "second_chapter_end", 35},
    {3, "third_chapter_start", "third_chapter_end", 55},
    {4, "fourth_chapter_start", "fourth_chapter_end", 66},
};

const FTUEChapter* FindFTUEChapter(int chapter) {
    const auto* tracked = std::ranges::find(FTUEChapters, chapter, &FTUEChapter::chapter);
    return tracked != std::end(FTUEChapters) ? tracked : nullptr;
}

// With rows for chapters 1, 5 and 10, chapter 7 gets row 5. Rows need no order, the first of two
// equal chapters wins because the comparison is strict, and null means that no row lies at or
// below the chapter. The pointer leads into the table's own vector.
const ItemWeight* NearestRowUpTo(const std::vector<ItemWeight>& rows, int chapter) {
    const ItemWeight* nearest = nullptr;
    for (const ItemWeight& row : rows)
        if (row.chapter <= chapter && (!nearest || row.chapter > nearest->chapter)) nearest = &row;
    return nearest;
}

} // namespace

ChapterGameMode::ChapterGameMode(Deps deps) : _deps(deps), _chapter(deps.player.GetData().selectedChapter) {
    _settings.revival = RevivalPermission::GameLogic | RevivalPermission::RevivalCoinOrOffer;
    // Waves and trigger events must match the chapter exactly; unlike the item odds, they have no
    // fallback to a lower chapter.
    const auto isOwn = [this](const auto& row) { return row.chapter == _chapter; };
    std::ranges::copy_if(deps.tables.waveV3Configs, std::back_inserter(_waves), isOwn);
    std::ranges::copy_if(deps.tables.triggerEvents, std::back_inserter(_triggerEvents), isOwn);
    if (const ItemWeight* row = NearestRowUpTo(deps.tables.itemWeights, _chapter)) {
        // The override is applied to the row that was found, which for a chapter without a row is
        // the borrowed one.
        _itemWeight = deps.rewardOverrides.ApplyOverride(*row);
        _hasItemWeight = true;
    }
}

EnemyMultipliers ChapterGameMode::GetWaveGroupMultipliers(int waveGroup) const {
    return _deps.waveGroupMultipliers.GetMultipliers(_chapter, GetLevelType(), waveGroup);
}

EnemyMultipliers ChapterGameMode::GetChapterMultipliers() const {
    return _deps.chapterMultipliers.GetMultipliers(_chapter);
}

BargainAppearChances ChapterGameMode::GetBargainAppearChances() const {
    // A borrowed row must not lend its bargain chances, so such a chapter gets the default ones.
    if (!HasOwnRow()) return {};
    return {_itemWeight.bargainBossChance, _itemWeight.bargainWaveEndChance};
}

MusicId ChapterGameMode::GetMusicId() const {
    // The tracks repeat every ten chapters: 1 and 11 give Gameplay1, while 10 leaves a remainder
    // of 0 and takes Gameplay10. The sum relies on Gameplay1 to Gameplay9 being consecutive enum
    // values.
    const int track = _chapter % MusicTrackCount;
    return track >= 1 ? static_cast<MusicId>(static_cast<int>(MusicId::Gameplay1) + track - 1) : MusicId::Gameplay10;
}

ChapterRewards ChapterGameMode::GetGameEndRewards(World& world) const {
    // A world without the component counts as one where no chest was collected.
    const ChestCollectionComponent* collection = Filter<ChestCollectionComponent>(world).Single();
    const ChestCollectionComponent chests = collection ? *collection : ChestCollectionComponent{};
    // The first run pays the chapter's coins however it goes, since the tutorial that follows spends them.
    const bool paysInFull = HasOwnRow() && !_deps.ftue.HasSeenGameIntroduction();
    return {paysInFull ? _itemWeight.win : CollectedCoins(world),
            HasOwnRow() ? _itemWeight.xpReward : 0,
            chests.normalCollected,
            chests.goodCollected,
            chests.rareCollected,
            chests.epicCollected};
}

std::optional<FTUEStep> ChapterGameMode::TryGetWaveCompletionFtueStep(int completedWave) const {
    if (_chapter != 1 || completedWave < 1 || completedWave > LastFTUEWave) return {};
    return FTUEStep{"wave_" + std::to_string(completedWave) + "_end", completedWave + FTUEStepsBeforeWaves};
}

std::string ChapterGameMode::GetAnalyticsChapterType() const {
    switch (LevelTypeOf(GetLevelType())) {
    case LevelType::Vertical: return "vertical";
    case LevelType::Box: return "box";
    case LevelType::Open: break;
    }
    return "open";
}

int ChapterGameMode::GetLastChapterIndex() const {
    // An empty table gives 0.
    int last = 0;
    for (const ItemWeight& row : _deps.tables.itemWeights) last = std::max(last, row.chapter);
    return last;
}

std::optional<FTUEStep> ChapterGameMode::TryGetChapterStartFtueStep() const {
    const FTUEChapter* tracked = FindFTUEChapter(_chapter);
    if (!tracked) return {};
    return FTUEStep{tracked->startName, tracked->startStep};
}

std::optional<FTUEStep> ChapterGameMode::TryGetChapterEndFtueStep() const {
    const FTUEChapter* tracked = FindFTUEChapter(_chapter);
    if (!tracked) return {};
    return FTUEStep{tracked->endName, tracked->startStep + 1};
}

} // namespace vg
