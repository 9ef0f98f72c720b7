#pragma once

#include "base/tasks/Task.h"

namespace vg {

class IAdFreeOffer;
class IBattlePopups;
class IInterstitialGate;
class IPauseController;
class Router;
class Scheduler;
class TaskScope;
struct WaveGameModeSessionData;

/// The advert that follows the first boss of a chapter, a frame after the kill: the run and its music hold still
/// meanwhile, and the player is asked to go on before the fight comes back, with the offer to play without adverts.
class BossAdvert final {
public:
    struct Deps {
        WaveGameModeSessionData& session;
        IPauseController& pause;
        IInterstitialGate& interstitials;
        IAdFreeOffer& adFree;
        IBattlePopups& popups;
        Scheduler& scheduler;
        Router& router;
        TaskScope& tasks;
    };
    explicit BossAdvert(Deps deps) : _deps(deps) {}

    /// Nothing when the run has ended or is paused by then.
    Task<> RunBossInterstitialAsync();

private:
    Task<> ShowBossResumePopupAsync();

    Deps _deps;
};

} // namespace vg
