#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"

#include <functional>
#include <string_view>

namespace vg {

class BaseWaveGameMode;
class IBattleHud;
class IGameplayAnalytics;
class IInterstitialGate;
class IPauseController;
class IPerformanceReporter;
class Router;
class RunPayout;
class RunResultScreen;
class SceneTransitionController;
class Scheduler;
class SessionRestoreController;
class TaskScope;
struct WaveGameModeSessionData;

/// Takes a run from its result back to the menu: the payout, an advert, the result popup. Whatever fails on the way,
/// the game is saved and the player gets out.
class RunEnding final : public IGameEndHandler {
public:
    struct Deps {
        const BaseWaveGameMode& mode;
        WaveGameModeSessionData& session;
        SessionRestoreController& checkpoint;
        RunPayout& payout;
        IPauseController& pause;
        IBattleHud& hud;
        IInterstitialGate& interstitials;
        IGameplayAnalytics& analytics;
        List<IPerformanceReporter> performance;
        RunResultScreen& result;
        const SceneTransitionController& transitions;
        Scheduler& scheduler;
        TaskScope& tasks;
        Router& router;
    };
    explicit RunEnding(Deps deps) : _deps(std::move(deps)) {}

    void SetResult(GameResult result) override;

private:
    Task<> Conclude(GameResult result);
    Task<> Finish(GameResult result, bool hasGoneWell);
    void Settle(GameResult result);
    void EndPerformanceSessions(std::string_view type);
    Task<> ShowInterstitial(GameResult result);
    Task<> ReturnToMainMenu();

    Deps _deps;
    bool _isFinished = false;
};

} // namespace vg
