/*
 * Declares the preview mode, which is both the battle's game mode and the provider of its hero. It
 * registers itself as that provider, so the object must stay at one address for as long as the
 * override holds.
 */
#pragma once

#include "base/Guard.h"
#include "battle/context/BaseWaveGameMode.h"
#include "meta/model/items/ISelectedHeroProvider.h"

namespace vg {

class HeroService;
class IPlayerStatService;
class SelectedHeroProvider;
struct SheetDatabase;

/// A short demonstration of a hero at its very best. While the mode lives, that hero stands in for the selected one.
class HeroPreviewGameMode final : public BaseWaveGameMode, public ISelectedHeroProvider {
public:
    struct Deps {
        const SheetDatabase& tables;
        IPlayerStatService& playerStats;
        HeroService& heroes;
        SelectedHeroProvider& selection;
    };
    HeroPreviewGameMode(Deps deps, std::string heroName);

    GameModeType ModeType() const override { return GameModeType::HeroPreview; }
    EnemyMultipliers GetChapterMultipliers() const override;
    std::vector<std::string> GetStartingSkillIds(std::string_view selectedHeroId) const override;
    std::string GetBackgroundImageId() const override;
    ChapterRewards GetGameEndRewards(World& world) const override { return {.coinsEarned = CollectedCoins(world)}; }
    std::string GetAnalyticsChapterType() const override { return "hero_preview"; }

    // There is a hero here at all times, so the optional is never empty.
    std::optional<HeroData> GetSelectedHero() const override { return _hero; }
    // The list comes from HeroService unchanged; only the selection is replaced.
    std::vector<HeroData> GetOwnedHeroes() const override;

private:
    Deps _deps;
    HeroData _hero;
    // Holds the override in place. Being declared last, it is destroyed first, while _hero still
    // exists.
    Guard _selectionOverride;
};

} // namespace vg
