/*
 * Builds a battle around one named hero at top level, with waves, skills and background looked up
 * by that name. Each lookup falls back to the rows named "default" and logs a warning when those
 * are missing too. The constructor fills the hero first and then installs this object as the
 * source of the selected hero. Enemy strength is worked out from the player's stats at each call.
 */
#include "battle/setup/modes/HeroPreviewGameMode.h"

#include "base/log/GameLogger.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/SheetDatabase.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/heroes/SelectedHeroProvider.h"

#include <algorithm>
#include <iterator>

namespace vg {
namespace {

constexpr std::string_view DefaultHeroKey = "default";
constexpr int PreviewStars = 5;

// The hero's damage and health at which the preview's enemies are as the table has them.
constexpr float ReferenceDamage = 10;
constexpr float ReferenceHealth = 100;

void Warn(std::string_view heroName, std::string_view what) {
    GameLogger::LogWarning("GAMEPLAY", "[HeroPreviewGameMode] No {2} for hero '{0}' (and no '{1}' fallback).", heroName,
                           DefaultHeroKey, what);
}

/// The hero's rows of a preview table, else the default ones. `what` names them in the warning when there are neither.
template <class Row>
std::vector<Row> RowsFor(const std::vector<Row>& table, std::string_view heroName, std::string_view what) {
    // The two sets are never mixed: a single row of the hero's own is enough to shut out the
    // defaults. An empty result is possible, after the warning.
    std::vector<Row> rows;
    for (const std::string_view name : {heroName, DefaultHeroKey}) {
        std::ranges::copy_if(table, std::back_inserter(rows), [name](const Row& row) { return row.heroName == name; });
        if (!rows.empty()) return rows;
    }
    Warn(heroName, what);
    return rows;
}

} // namespace

HeroPreviewGameMode::HeroPreviewGameMode(Deps deps, std::string heroName) : _deps(deps) {
    _hero.id = std::move(heroName);
    _hero.heroLevel = deps.heroes.GetMaxLevel();
    _hero.starLevel = PreviewStars;

    _settings = {.showWaveHUD = false, .enableXpGeneration = false, .trackQuests = false, .includeMetaItems = false};
    _waves = RowsFor(deps.tables.heroPreviewWaveConfigs, _hero.id, "hero preview waves found");
    // The preview has no item odds of its own and takes those of chapter 1; without that row,
    // _hasItemWeight is not set here.
    if (const ItemWeight* first = FindRow(deps.tables.itemWeights, &ItemWeight::chapter, 1)) {
        _itemWeight = first->Clone();
        _hasItemWeight = true;
    }
    // The row brings chapter 1's win coins and experience along, which a preview must not offer.
    _itemWeight.win = _itemWeight.xpReward = 0;
    // This comes last because GetSelectedHero may be asked from here on, and _hero must be
    // complete by then.
    _selectionOverride = deps.selection.SetProviderOverride(*this);
}

// Enemies grow with the hero so that the show looks alike at any strength: 250 damage gives them
// 250 / 10 = 25 times the health, and 400 health gives them 400 / 100 = 4 times the damage. The
// lower limit keeps weak stats from bringing either factor to zero.
EnemyMultipliers HeroPreviewGameMode::GetChapterMultipliers() const {
    const PlayerStats stats = _deps.playerStats.GetPlayerStats();
    return {std::max(static_cast<float>(stats.totalDamage) / ReferenceDamage, EnemyMultipliers::Least),
            std::max(static_cast<float>(stats.totalHealth) / ReferenceHealth, EnemyMultipliers::Least)};
}

// The id passed in is ignored, since the previewed hero decides the skills.
std::vector<std::string> HeroPreviewGameMode::GetStartingSkillIds(std::string_view) const {
    std::vector<std::string> skillIds;
    for (const auto& row : RowsFor(_deps.tables.heroStartingSkills, _hero.id, "hero preview starting skills found"))
        skillIds.push_back(row.skillId);
    return skillIds;
}

// Only the first row of a hero counts: when it names no background, the default's first row stands in.
std::string HeroPreviewGameMode::GetBackgroundImageId() const {
    const auto& table = _deps.tables.heroPreviewBackgrounds;
    // A missing row and an empty background id are treated alike: both move on to the next name.
    for (const std::string_view name : {std::string_view(_hero.id), DefaultHeroKey})
        if (const auto* first = FindRow(table, &HeroBackgroundConfig::heroName, name);
            first && !first->backgroundId.empty())
            return first->backgroundId;
    Warn(_hero.id, "preview background");
    return "";
}

std::vector<HeroData> HeroPreviewGameMode::GetOwnedHeroes() const { return _deps.heroes.GetOwnedHeroes(); }

} // namespace vg
