#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"
#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"

namespace vg {

class ActiveWaves;
class BargainerRoll;
class BaseWaveGameMode;
class BossAdvert;
class ChapterRewardsDataRepo;
class IGameplayAnalytics;
class IPerformanceReporter;
class Router;
class Scheduler;
class SessionRestoreController;
class TaskScope;
struct WaveGameModeSessionData;

/// All that happens between two wave groups: the HUD and camera are told, the checkpoint is saved, the bargainer may
/// come, and the first boss of a chapter is followed by an advert.
class WaveTransitions final : public IWaveNotificationHandler {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const ActiveWaves& waves;
        WaveGameModeSessionData& session;
        SessionRestoreController& checkpoint;
        BargainerRoll& bargainer;
        ChapterRewardsDataRepo& chapterRewards;
        IGameplayAnalytics& analytics;
        List<IPerformanceReporter> performance;
        BossAdvert& bossAdvert;
        Scheduler& scheduler;
        TaskScope& tasks;
        Router& router;
    };
    explicit WaveTransitions(Deps deps) : _deps(std::move(deps)) {}

    void WaveCompleted(int oldWave, int newWave) override;
    void AllWavesCompleted(int oldWave) override;

private:
    void ReportTutorialStep(int completedWave) const;
    Task<> LogWaveTransitionAnalytics(int oldWave, int newWave);
    bool WasFirstBossOfChapter(int waveGroup) const;

    Deps _deps;
    Filter<GameDataComponent> _statistics{_deps.world, With<PlayerTagComponent>};
};

} // namespace vg
