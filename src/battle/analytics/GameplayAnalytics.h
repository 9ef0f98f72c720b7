#pragma once

#include "battle/context/IGameplayAnalytics.h"
#include "combat/components/Hero.h"
#include "combat/components/Stats.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace vg {

class ActiveWaves;
class BaseWaveGameMode;
class DynamicDifficultyDataRepo;
class EquipmentDataRepo;
class HeroUnlockProvider;
class IAnalyticsService;
class IAttributionGameService;
class IRevivalService;
class ISelectedHeroProvider;
class ITimestampProvider;
class RuneDataRepo;
class Scheduler;
class World;
struct SheetDatabase;
struct WaveGameModeSessionData;

/// Reports one run: its start with the loadout, each wave group, each choice, and its end. An event whose facts the
/// world doesn't hold yet is left out.
class GameplayAnalytics final : public IGameplayAnalytics {
public:
    struct Deps {
        World& world;
        const WaveGameModeSessionData& session;
        const BaseWaveGameMode& mode;
        const ActiveWaves& waves;
        IAnalyticsService& analytics;
        IAttributionGameService& attribution;
        const SheetDatabase& tables;
        const EquipmentDataRepo& equipment;
        const RuneDataRepo& runes;
        const DynamicDifficultyDataRepo& difficulty;
        const ISelectedHeroProvider& selectedHero;
        const HeroUnlockProvider& heroFeature;
        IRevivalService& revival;
        ITimestampProvider& clock;
        Scheduler& scheduler;
    };
    explicit GameplayAnalytics(Deps deps);

    void LogGameStart() override;
    void LogWave(WaveEventType type, int wave) override;
    void LogGameEnd(std::string_view type) override;

    void OnItemsSuggested(std::span<const Item* const> items) override;
    void OnItemSelected(std::string_view itemId) override;
    void OnReroll(bool isAdReroll) override;
    void OnBargainPopupShown(std::span<const BargainPair> pairs) override;
    void OnBargainSelected(const std::optional<BargainPair>& selected) override;
    void LogRiftDraw(std::string_view type, int itemCount, int coinCount,
                     std::span<const std::string> itemIds) override;

    void LogRevivalView() override { LogRevival("view"); }
    void LogRevivalAttempt() override { LogRevival("attempt"); }
    void LogRevivalSuccess() override { LogRevival("success"); }
    void LogAutoPlayToggled(bool isOn) override { LogSwitch(isOn ? "auto_play_on" : "auto_play_off"); }
    void LogSpeedUpToggled(bool isOn) override { LogSwitch(isOn ? "speed_up_on" : "speed_up_off"); }
    void LogCoinEarn(int amount, std::string_view source) override;
    void LogXpEarn(int amount) override;

    /// What a wave group's event counts from the last one's.
    struct Counts {
        int coinsCollected = 0;
        int totalDamageDealt = 0;
        int boxesBroken = 0;
        int magnetsUsed = 0;
        int bombsUsed = 0;
        int meatsUsed = 0;
        int heroSkillUseCount = 0;

        static Counts Of(const GameDataComponent& totals);
    };

private:
    struct HeroStats {
        int maxHp = 0;
        int damage = 0;
        float fireRate = 0;
        int rerolls = 0;
    };

    HeroStats CurrentStats() const;
    const GameDataComponent& Totals() const;
    float Elapsed() const;
    int InRunLevel() const;
    /// "chapter" and "wave".
    AnalyticsParameters Place() const;
    /// What a choice's event begins with; it ends the timing of that choice.
    AnalyticsParameters ChoiceHeader();
    /// How the hero stands, and what it has done beyond the totals `since`.
    void WritePerformance(AnalyticsEventBuffer& event, const Counts& since) const;
    /// The kinds of enemies, elites and elites' loot of a wave group.
    void WriteEnemiesOf(AnalyticsEventBuffer& event, int wave) const;
    void LogRevival(std::string_view type);
    void LogSwitch(std::string_view type);

    Deps _deps;
    Filter<> _hero{_deps.world, With<PlayerTagComponent, GameDataComponent, HealthStatComponent, DamageStatComponent>};
    Filter<EnhancedWaveProgressComponent> _progress{_deps.world};
    Filter<GameplayStateComponent> _state{_deps.world};
    Filter<XPLevelsComponent> _experience{_deps.world};

    HeroStats _initial;
    Counts _lastSent;
    /// The event of each wave group, kept from one to the next.
    AnalyticsEventBuffer _waveEvent{32, 128};
    OrderedMap<int, float> _waveStartElapsedTimes;
    bool _hasSeenWaveStart = false;
    std::string _offeredQuality;
    /// The first `_offeredCount` are the ids of the items of the choice on screen; the rest are room for the next.
    std::vector<std::string> _offeredItems;
    std::size_t _offeredCount = 0;
    std::vector<BargainPair> _offeredBargains;
    std::optional<float> _choiceStartTime;
};

} // namespace vg
