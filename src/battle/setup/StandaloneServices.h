#pragma once

#include "liveops/race/RushArenaService.h"
#include "meta/model/loadout/IEvolutionMultiplierService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/offers/OfferPorts.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class Scope;
struct MajorUpgradeEffectsSO;
struct SheetDatabase;

/// Evolution effects for a battle started without the menu: fixed health and damage, and the major upgrades of the
/// first few priced steps of the evolution track.
class MockEvolutionMultiplierService final : public IEvolutionMultiplierService {
public:
    struct Settings {
        float healthAddition = 20;
        float damageAddition = 10;
        int startingItemUpgradeCount = 0;
        int rerollCount = 0;
        float meatHealBonus = 0;
        float levelUpHealBonus = 0;
    };

    /// Either may be absent; then there are no major upgrades and no unlocked items.
    MockEvolutionMultiplierService(Settings settings, const SheetDatabase* tables, const MajorUpgradeEffectsSO* majors)
        : _settings(settings), _tables(tables), _majors(majors) {}

    const std::vector<ItemEffect>& GetEvolutionEffects() override;
    const std::vector<ItemEffect>& GetMajorUpgradeEffects() override;
    int GetStartingItemCount() const override { return _settings.startingItemUpgradeCount; }
    int GetRerollCount() const override { return _settings.rerollCount; }
    const std::vector<std::string>& GetUnlockedItems() override;
    float GetMeatHealBonus() const override { return _settings.meatHealBonus; }
    float GetLevelUpHealBonus() const override { return _settings.levelUpHealBonus; }
    int GetUnlockedMajorEvoCount() const override { return _settings.startingItemUpgradeCount; }

private:
    /// The ids of the counted steps, in track order; a step without one gives an empty id.
    std::vector<const std::string*> CountedMajorIds() const;

    Settings _settings;
    const SheetDatabase* _tables;
    const MajorUpgradeEffectsSO* _majors;
    std::vector<ItemEffect> _evolutionEffects;
    std::vector<ItemEffect> _majorEffects;
    std::vector<std::string> _unlockedItems;
};

/// The scores and flags of the made-up rush-arena result.
struct MockRushArenaRunResultSettings {
    bool hasResult = true;
    bool hasOldScore = true;
    int oldScore = 210;
    int newScore = 400;
    int rivalCount = 30;
    /// Used as the old rank when at least 1.
    int oldRankOverride = 0;
    bool submitFails = false;
};

/// A made-up result of a rush-arena run: a board of evenly spread rivals around the new score.
class MockRushArenaRunResultProvider final : public IRushArenaRunResultProvider {
public:
    using Settings = MockRushArenaRunResultSettings;

    explicit MockRushArenaRunResultProvider(Settings settings = {}) : _settings(settings) {}

    [[nodiscard]] bool IsRunResultReady() const override { return _settings.hasResult; }
    [[nodiscard]] std::optional<RushArenaLeaderboardViewItemData> GetPreRunRow() const override;
    [[nodiscard]] const std::vector<RushArenaLeaderboardViewItemData>& GetRunBoardRows() const override;
    [[nodiscard]] bool IsRunSubmitFailed() const override { return _settings.submitFails; }
    Task<bool> RetrySubmitScoreAsync() override;

private:
    /// The rivals' scores, best first.
    std::vector<int> RivalScores() const;

    Settings _settings;
    mutable std::vector<RushArenaLeaderboardViewItemData> _rows;
};

/// Sends nothing.
class MockAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(Text, AnalyticsParameters) override {}
    void SetCustomUserId(Text, Text) override {}
    void LogFirstLogin() override {}
};

/// The piggy bank never shows on a standalone battle's result.
class MockPiggyBankBannerProvider final : public IPiggyBankBannerProvider {
public:
    PiggyBankBannerData GetRunBannerData() override { return {}; }
};

/// True when the battle's scope has the menu's services above it: the game that holds them can open the menu.
bool HasMenuScope(Scope& battle);

/// What a battle started on its own needs in place of the menu's services.
void InstallStandaloneServices(Scope& battle);

} // namespace vg
