#pragma once

#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"
#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"

namespace vg {

class BaseWaveGameMode;
class IBattleHud;
class IHUDBlocker;
class IHeroPresenter;
class RevivalCoinFlowHandler;
class Scheduler;
class SessionRestoreController;
class TaskScope;
struct RunLoadout;
struct WaveGameModeSessionData;

/// Decides what follows the hero's death: a revival by gear or runes, the offer of a paid one, or the loss of the run.
/// The run may still be won while the hero falls, so every wait is followed by a look at the result.
class DeathFlow final : public IDeathHandler {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const RunLoadout& loadout;
        WaveGameModeSessionData& session;
        SessionRestoreController& checkpoint;
        RevivalCoinFlowHandler& revivalOffer;
        IGameEndHandler& gameEnd;
        IHeroPresenter& hero;
        IBattleHud& hud;
        IHUDBlocker& hudBlocker;
        Scheduler& scheduler;
        TaskScope& tasks;
    };
    explicit DeathFlow(Deps deps) : _deps(deps) {}

    void Die(RevivalSource autoRevivalSource) override;

private:
    Task<> AutoRevive(RevivalSource source);
    Task<> OfferRevival();
    Task<> ReviveWithCoinFlow();
    Task<> Lose();

    Task<> PlayDeathAnimationAsync(int coinBurstIndex);
    Task<> PlayUndeathAnimationAsync(RevivalSource source);
    Task<> PlayBehindBlocker(Task<> animation);

    float ResolveAutoRevivalHealthPercent(RevivalSource source) const;
    int GetDeathCoinBurst() const;

    Deps _deps;
    Filter<GameDataComponent> _statistics{_deps.world, With<PlayerTagComponent>};
};

} // namespace vg
