/*
 * Keeps the chapter button in step with the player's selected chapter and opens the list for
 * picking another. Enabling, a change of player data, a pick and a mismatch found in OnUpdate all
 * end in UpdateChapterDisplay, which reads everything afresh from the repo. _displayedChapterIndex
 * links the last two: while it differs from the selected chapter, each frame tries again. ModelOf
 * serves both the button and the popup.
 */
#include "menu/lobby/ChapterController.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/WaveConfig.h"
#include "config/visuals/ChapterDatabaseProvider.h"
#include "config/visuals/ChapterIconDatabaseSo.h"
#include "core/messages/SaveMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/rewards/ChaptersPopup.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr auto ChaptersOpenTap = UIAnalytics::Tap::Sent("chapters_open");

// Takes the highest group number among the chapter's rows, not the number of rows: groups 1, 1, 2
// and 3 give 3. A chapter without rows gives 0.
int CountWaveGroups(const SheetDatabase& tables, int chapter) {
    int count = 0;
    for (const WaveConfig& wave : tables.waveV3Configs)
        if (wave.chapter == chapter) count = std::max(count, wave.waveGroup);
    return count;
}

} // namespace

ChapterController::ChapterController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    Listen(node.Get<Button>().OnClick, this, &ChapterController::OpenChaptersPopup);
    Listen(_deps.player.OnDataChanged, [this] {
        // Changes that arrive while the widget is off can be ignored, as OnEnable redraws it
        // anyway.
        if (IsRunning()) UpdateChapterDisplay();
    });
}

void ChapterController::OnEnable() {
    _picks = _deps.router.Subscribe<ChapterSelectedEvent>(this, &ChapterController::OnChapterSelected);
    UpdateChapterDisplay();
}

void ChapterController::OnChapterSelected(const ChapterSelectedEvent& selected) {
    // The pick must be stored before the save is asked for and before the redraw, which reads the
    // chapter back from the repo.
    _deps.player.SetSelectedChapter(selected.chapterIndex);
    _deps.router.Publish(SaveAllCommand{});
    UpdateChapterDisplay();
}

void ChapterController::OnUpdate() {
    if (_deps.player.GetData().selectedChapter != _displayedChapterIndex) UpdateChapterDisplay();
}

void ChapterController::UpdateChapterDisplay() {
    const int chapter = _deps.player.GetData().selectedChapter;
    Find<Image>("heroFigure").SetSprite(fmt::format("heroes/{}/figure", _deps.heroes.GetSelectedOrDefaultHeroId()));
    Find<Label>("progressText").SetText(DescribeProgress(chapter));
    // Until the icons have been read the label stays as it is, and the next frame tries again.
    if (!_deps.icons.IsReady()) return;
    // Set before the row is looked up, so a chapter without a row doesn't log its warning again in
    // every frame.
    _displayedChapterIndex = chapter;

    const ItemWeight* row = FindRow(_deps.tables.itemWeights, &ItemWeight::chapter, chapter);
    if (!row) {
        GameLogger::LogWarning("CHAPTER", "[ChapterController] ItemWeight not found for chapter {0}", chapter);
        return Find<Label>("chapterText").SetText(Loc::Format("Chapter/Title", chapter));
    }
    const ChapterModel model = ModelOf(*row, chapter);
    Find<Label>("chapterText").SetText(fmt::format("{0}. {1}", chapter, model.title));
    if (model.enemyIcon.empty()) return;
    auto& foe = Find<Image>("chapterIcon");
    foe.SetSprite(model.enemyIcon);
    // The foe stands at its picture's own size.
    if (const Sprite* sprite = foe.GetSprite()) foe.GetNode().SetSize(sprite->size);
    Find<Image>("chapterIconBg").SetSprite(model.chapterIconBg);
}

std::string ChapterController::DescribeProgress(int chapter) const {
    const PlayerData& player = _deps.player.GetData();
    // The player's level doubles as the furthest open chapter. At level 4, chapters 1 to 3 read as
    // cleared, 4 shows its waves, and ModelOf marks 5 as locked.
    if (chapter < player.level) return Loc::Get("Menu/Cleared");
    const int best = player.chapterWaveRecords.Get(chapter);
    const int waves = CountWaveGroups(_deps.tables, chapter);
    // The record is capped at the table's count, so a best of 12 in a chapter of 10 waves shows as
    // 10 of 10.
    return best > 0 ? Loc::Format("Menu/BestWave", std::min(best, waves), waves) : Loc::Format("Menu/WaveCount", waves);
}

ChapterModel ChapterController::ModelOf(const ItemWeight& row, int chapter) const {
    const ChapterIconDatabaseSo* icons = _deps.icons.Database();
    // A missing database or an unknown icon gives empty picture names, and the title, description
    // and lock still come through.
    const ChapterIcon icon = icons ? icons->TryResolveIcon(row.icon).value_or(ChapterIcon{}) : ChapterIcon{};
    return {.chapterIndex = chapter,
            .title = Loc::Get(LocKeys::ChapterName(chapter), row.chapterName),
            .description = Loc::Get(LocKeys::ChapterInfo(chapter), row.chapterInfo),
            .enemyIcon = std::string(icon.enemy),
            .chapterIconBg = std::string(icon.background),
            .isLocked = _deps.player.GetData().level < chapter};
}

Task<> ChapterController::OpenChaptersPopup() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ChaptersOpenTap);
    // The models copy their picture names when they are built, so the icons have to be ready
    // first.
    co_await _deps.icons.WaitReadyAsync();
    std::vector<ChapterModel> models;
    const std::vector<ItemWeight>& rows = _deps.tables.itemWeights;
    // The rows must stand in chapter order from 1, or these numbers would disagree with the lookup
    // by the chapter column in UpdateChapterDisplay.
    for (std::size_t place = 0; place < rows.size(); ++place)
        models.push_back(ModelOf(rows[place], static_cast<int>(place) + 1));
    // The popup takes a place counted from 0: chapter 3 becomes 2, and chapter 25 in a list of 20
    // becomes 19.
    const int selected = std::min(static_cast<int>(models.size()), _deps.player.GetData().selectedChapter) - 1;
    _deps.popups.Show<ChaptersPopup>({selected, std::move(models)});
}

} // namespace vg
