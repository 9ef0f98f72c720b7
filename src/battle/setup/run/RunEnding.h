#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"

#include <functional>
#include <optional>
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
class SelectedHeroProvider;
class SessionRestoreController;
enum class InterstitialPlacement;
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
        SelectedHeroProvider& selection;
        const SceneTransitionController& transitions;
        Scheduler& scheduler;
        TaskScope& tasks;
        Router& router;
    };
    explicit RunEnding(Deps deps) : _deps(std::move(deps)) {}

    void SetResult(GameResult result) override;

private:
    /// The end of the run, in the order of its result; one that fails on the way saves, and still lets the player out.
    Task<> Conclude(GameResult result);
    /// False when the result popup could not be shown.
    Task<bool> RunWinSequence();
    Task<bool> RunLoseSequence();
    void RunLeaveSequence();
    [[nodiscard]] std::optional<int> GetPlayedChapterNumber() const;
    Task<> ShowInterstitial(InterstitialPlacement placement);
    std::function<void()> GetResultOnFinish(GameResult result);
    Task<> OnWinFinish();
    Task<> OnLoseFinish();
    Task<> EndGameMode();
    void EndPerformanceSessions(std::string_view type);

    Deps _deps;
    bool _isEnding = false;
};

} // namespace vg
