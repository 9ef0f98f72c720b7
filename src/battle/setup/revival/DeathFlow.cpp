/*
 * Turns a death into one of three coroutines spawned on the task scope: a free revival, the offer
 * of a paid one, or the loss. The two revivals play the fall, then the rise, and publish a
 * ResurrectRequest to the world last, so the hero gets health back only once both animations are
 * over. They share the session data, where isResolved stops a revival whose run was decided during
 * an animation and coinRevivalUsed rules out a second offer. The saved session is kept up for a
 * free revival, but wiped before an offer or a loss.
 */
#include "battle/setup/revival/DeathFlow.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IHeroPresenter.h"
#include "battle/context/RunLoadout.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/revival/RevivalCoinFlowHandler.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "combat/components/Damage.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

constexpr float HalfHealth = 0.5f;
constexpr float RevivalBombDelay = 0.1f;
// Upper end of the burst index handed to the death animation; 0 is the lowest.
constexpr int LargestCoinBurst = 3;

} // namespace

void DeathFlow::Die(RevivalSource autoRevivalSource) {
    // A death that arrives once the run has its result starts nothing, so it can't replace that
    // result.
    if (_deps.session.isResolved) return;
    const RevivalPermission permission =
        _deps.loadout.isTutorialRun ? RevivalPermission::None : _deps.mode.Settings().revival;

    // Both the mode's permission and a source are needed. A tutorial run has no permission at all,
    // so it falls through to Lose whatever the source.
    if (Allows(permission, RevivalPermission::GameLogic) && autoRevivalSource != RevivalSource::None) {
        _deps.tasks.Spawn(AutoRevive(autoRevivalSource));
        return;
    }
    // From here on, closing the game loses the run: it is no way around a death.
    _deps.checkpoint.ClearSession();
    _deps.tasks.Spawn(Allows(permission, RevivalPermission::RevivalCoinOrOffer) && !_deps.session.coinRevivalUsed
                          ? OfferRevival()
                          : Lose());
}

Task<> DeathFlow::AutoRevive(RevivalSource source) {
    // The guard holds the flag up until the coroutine ends, by the early returns too. It is raised
    // before the checkpoint is saved.
    const Guard reviving = Guard::Raise(_deps.session.isAutoReviving);
    _deps.checkpoint.SaveSessionCheckpoint();
    co_await PlayDeathAnimationAsync(0);
    if (_deps.session.isResolved) co_return;
    co_await PlayUndeathAnimationAsync(source);
    if (_deps.session.isResolved) co_return;

    _deps.world.Publish(ResurrectRequest{ResolveAutoRevivalHealthPercent(source)});
}

Task<> DeathFlow::OfferRevival() {
    co_await PlayDeathAnimationAsync(0);
    if (_deps.session.isResolved) co_return;

    // Stays false if the offer throws, so a broken popup ends in a loss rather than in a run
    // without a result.
    bool isPaid = false;
    try {
        isPaid = co_await _deps.revivalOffer.TryRevive();
    } catch (...) {
        GameLogger::LogException("GAMEPLAY");
    }
    if (isPaid)
        co_await ReviveWithCoinFlow();
    else
        _deps.gameEnd.SetResult(GameResult::Lose);
}

Task<> DeathFlow::ReviveWithCoinFlow() {
    // Set before the first wait and before the checkpoint below, so later deaths in this session
    // go straight to Lose.
    _deps.session.coinRevivalUsed = true;
    co_await PlayUndeathAnimationAsync(RevivalSource::None);
    if (_deps.session.isResolved) co_return;

    _deps.hud.SetJoystickActive(true);
    _deps.world.Publish(ResurrectRequest{HalfHealth});
    // The hero is resurrected first; the bomb follows after a short delay.
    co_await _deps.scheduler.Delay(RevivalBombDelay);
    _deps.world.Publish(TriggerBombRequest{});
    // Die wiped the saved session before the offer, so the revived run is saved anew here.
    _deps.checkpoint.SaveSessionCheckpoint();
}

Task<> DeathFlow::Lose() {
    co_await PlayDeathAnimationAsync(GetDeathCoinBurst());
    _deps.gameEnd.SetResult(GameResult::Lose);
}

Task<> DeathFlow::PlayDeathAnimationAsync(int coinBurstIndex) {
    return PlayBehindBlocker(_deps.hero.PlayDeathAsync(coinBurstIndex));
}

Task<> DeathFlow::PlayUndeathAnimationAsync(RevivalSource source) {
    return PlayBehindBlocker(_deps.hero.PlayUndeathAsync(source));
}

// An animation that fails is skipped: the run must not hang on it.
Task<> DeathFlow::PlayBehindBlocker(Task<> animation) {
    // Held for as long as the animation runs, and let go when it ends or throws.
    const Guard blocker = _deps.hudBlocker.Block();
    try {
        co_await std::move(animation);
    } catch (...) {
        GameLogger::LogException("GAMEPLAY");
    }
}

float DeathFlow::ResolveAutoRevivalHealthPercent(RevivalSource source) const {
    const auto* revival = _deps.world.Find<RevivalComponent>(_statistics.First());
    // Full health comes from the armor or from a RevivalComponent with ankhFullHpRevive; a hero
    // without that component gets half.
    return source == RevivalSource::SanctuaryArmor || (revival && revival->ankhFullHpRevive) ? 1 : HalfHealth;
}

// In the coin cave a death spills the hoard, and the fuller the pockets the larger the burst.
int DeathFlow::GetDeathCoinBurst() const {
    const GameDataComponent* statistics = _statistics.Single();
    const int hoard = _deps.mode.CoinReward();
    if (hoard <= 0 || !statistics) return 0;
    // Rounded up, so even one coin gives a burst. With a hoard of 100, 40 coins make 1.2 and so 2,
    // while 250 make 7.5, then 8, clamped to 3. The check above keeps a hoard of zero out of the
    // division.
    return Clamp(
        CeilToInt(static_cast<float>(statistics->coinsCollected) * LargestCoinBurst / static_cast<float>(hoard)), 0,
        LargestCoinBurst);
}

} // namespace vg
