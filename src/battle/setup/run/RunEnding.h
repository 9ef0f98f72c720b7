#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"

#include <functional>
#include <string_view>

namespace vg {

class AcquisitionLog;
class BaseWaveGameMode;
class IBattleHud;
class IBattlePopups;
class ICoinCaveService;
class IFTUEService;
class IGameplayAnalytics;
class IInterstitialGate;
class IPiggyBankBannerProvider;
class IPauseController;
class IPerformanceReporter;
class ISideModeResultPopups;
class PlayerDataRepo;
class Router;
class RunPayout;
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
        const AcquisitionLog& acquisitions;
        IPauseController& pause;
        IBattleHud& hud;
        IBattlePopups& popups;
        ISideModeResultPopups& sideModePopups;
        ICoinCaveService& coinCave;
        IInterstitialGate& interstitials;
        IPiggyBankBannerProvider& piggyBank;
        IGameplayAnalytics& analytics;
        List<IPerformanceReporter> performance;
        IFTUEService& ftue;
        PlayerDataRepo& player;
        const SceneTransitionController& transitions;
        Scheduler& scheduler;
        TaskScope& tasks;
        Router& router;
    };
    explicit RunEnding(Deps deps) : _deps(std::move(deps)) {}

    void SetResult(GameResult result) override;

private:
    Task<> Conclude(GameResult result);
    void Settle(GameResult result);
    void LogGameEnd(std::string_view type);
    Task<> ShowInterstitial(GameResult result);
    /// False when there should have been a popup, but it could not be shown.
    Task<bool> ShowResultPopupAsync(GameResult result);
    Task<bool> ShowChapterResult(GameResult result);
    std::function<void()> GetOnViewObtainedItemsAction() const;
    Task<> ReturnToMainMenu();

    Deps _deps;
};

} // namespace vg
