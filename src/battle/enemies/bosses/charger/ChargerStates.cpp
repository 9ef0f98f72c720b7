/*
 * Plays the charger's entrance, its three attacks and its fall. An attack that ends draws its
 * follower by weight: another state waits in _nextState until the next Update hands it over, while
 * a repeat calls Enter directly, because the view ignores a change to the state it is already in.
 * The charge and the stomp run as coroutines, which Update polls for their end and Exit destroys,
 * so that a fall can break them off midway. The fall stays in its own state and reports the boss
 * as destroyed once its clip is over.
 */
#include "battle/enemies/bosses/charger/ChargerStates.h"

#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/charger/ChargerBossView.h"
#include "battle/enemies/bosses/charger/RockView.h"
#include "combat/components/Areas.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace vg {

// The entrance

void ChargerSpawnState::Enter(ChargerBossView& boss) {
    // The boss stays hidden and locked until its spawn phase is complete; Exit undoes both,
    // whichever state comes next.
    boss.SetBossVisualsActive(false);
    boss.AcquireColliderLock(ColliderLockType::Spawning);
}

IChargerState* ChargerSpawnState::Update(ChargerBossView& boss) {
    return boss.IsBossSpawnPhaseComplete() ? GetInitialState(boss) : this;
}

void ChargerSpawnState::Exit(ChargerBossView& boss) {
    boss.SetBossVisualsActive(true);
    boss.ReleaseColliderLock(ColliderLockType::Spawning);
}

IChargerState* ChargerSpawnState::GetInitialState(ChargerBossView& boss) {
    switch (boss.Config().initialState) {
    case ChargerInitialState::Stomp: return boss.StompState();
    case ChargerInitialState::Charge: return boss.ChargeState();
    default: return boss.ChaseState();
    }
}

// The chase

void ChargerChaseState::Enter(ChargerBossView& boss) {
    _nextState = nullptr;
    _stateTimer = 0;
    _isPaused = false;
    boss.Play("Boss_Charger_Walk", boss.Config().chaseAnimationSpeed);
}

IChargerState* ChargerChaseState::Update(ChargerBossView& boss) {
    // Handing the state over also clears it, so nothing stale is left behind. The choice made at
    // the end of one update takes effect here, in the next.
    if (_nextState) return std::exchange(_nextState, nullptr);
    if (_isPaused) return this;
    const float delta = boss.DeltaTime();
    _stateTimer += delta;
    // Straight at the hero, wherever that leads: nothing holds it inside the arena.
    boss.StepAtHero(boss.Config().chasePower * delta);
    // With a duration of 2 and frames of 0.5, the fourth update decides and the fifth hands over.
    if (_stateTimer >= boss.Config().chaseDuration) DecideNextState(boss);
    return this;
}

void ChargerChaseState::DecideNextState(ChargerBossView& boss) {
    const ChargerBossConfig& config = boss.Config();
    IChargerState* next = boss.GetNextState(config.chaseToChase, config.chaseToCharge, config.chaseToStomp);
    if (next == this)
        Enter(boss);
    else
        _nextState = next;
}

// The charge

void ChargeState::Enter(ChargerBossView& boss) {
    _nextState = nullptr;
    // Cleared before the coroutine is made, since the charge sets and reads these flags itself.
    _isCharging = _isExiting = _isPaused = _targetLocked = false;
    _coroutine.emplace(PerformCharge(&boss));
}

IChargerState* ChargeState::Update(ChargerBossView& boss) {
    if (_nextState) return std::exchange(_nextState, nullptr);
    // The charge decides what follows as its rest runs out, in the same frame.
    if (_coroutine && _coroutine->IsCompleted()) {
        // What went wrong in the charge goes on to the fight.
        std::exchange(_coroutine, std::nullopt)->Result();
        _isCharging = false;
        // The finished coroutine has already been taken out of its member, so a repeated charge
        // can put a new one there.
        DecideNextState(boss);
    }
    return this;
}

void ChargeState::Exit(ChargerBossView& boss) {
    _isCharging = false;
    _isExiting = true;
    // Destroying the coroutine stops the charge at the point where it waits. Its own lines that
    // put the markers away may then not have run, so both are hidden here.
    _coroutine.reset();
    boss.Indicator().Hide();
    boss.ChargeIndicatorView().Hide();
}

Task<> ChargeState::PerformCharge(ChargerBossView* boss) {
    const ChargerBossConfig& config = boss->Config();
    // The rush relies on the locked position that this phase sets.
    co_await PreparationPhase(boss);

    // The rush, at the pace of the wind-up.
    _isCharging = true;
    // A distance of 15 at a velocity of 10 takes 1.5 seconds. A velocity of 0 or less gives a time
    // of 0 instead of a division by zero or a negative time.
    const float seconds =
        config.chargeVelocity > 0 ? Distance(boss->Position(), _lockedTargetPosition) / config.chargeVelocity : 0;
    boss->Indicator().FadeOut(config.indicatorFadingDuration);
    // The circle gets the same seconds as the glide below, so warning and rush run side by side.
    boss->ChargeIndicatorView().Show(_lockedTargetPosition, config.chargeRotRadius, seconds, Ease::OutCubic);
    // It rushes facing where it last saw the hero.
    boss->Face(boss->TowardsHero());
    boss->PlayStretched("Boss_Charger_Run", config.chargePreparationAnimationRefLength,
                        config.chargePreparationAnimationLength);
    co_await boss->Glide(_lockedTargetPosition, seconds, config.chargeRunEasing);

    boss->ChargeIndicatorView().Hide();
    boss->PlayStretched("Boss_Charger_Charge_End", config.chargeEndAnimationRefLength, config.chargeEndAnimationLength);
    // Published after the glide, so the burst is centred where the rush ended.
    boss->Publish(SpawnRotBurstRequest{config.chargeBulletId, boss->Position(), config.chargeRotRadius,
                                       DamageContext::Default(boss->Damage(config.chargeRotDamageMultiplier))});
    // The attack counts as running through this rest, 2.1 seconds by default; when it ends, Update
    // chooses what follows.
    co_await boss->Wait(config.chargeEndAnimationLength + config.chargeRotDelay);
}

Task<> ChargeState::PreparationPhase(ChargerBossView* boss) {
    const ChargerBossConfig& config = boss->Config();
    const float length = config.chargePreparationAnimationLength;
    boss->PlayStretched("Boss_Charger_Charge_Start", config.chargePreparationAnimationRefLength, length);
    float reach = 0;
    // Lasts for the longer of the wind-up and the line's locking time. The callback holds reach
    // and config by reference, which works because this coroutine waits here and keeps them alive.
    co_await boss->During(std::max(length, config.indicatorLockingDuration), [this, boss, &config, &reach,
                                                                              length](ChargerBossView::Moment now) {
        const Vec2 way = (_targetLocked ? _lockedTargetPosition : boss->PlayerPosition()) - boss->Position();
        // Once the spot is locked the line only turns to it: its reach stays where it last found the hero.
        if (!_targetLocked) reach = Length(way) + config.indicatorEdgeOffset;
        boss->Indicator().Aim(config, now.elapsed, way, reach);
        // By default the spot is locked at 1.06 - 0.2 = 0.86 seconds, leaving the hero a moment to
        // step away. The test for the last step makes sure that a spot is locked before the rush
        // reads it.
        if (!_targetLocked && (now.elapsed >= length - config.targetLockTimeBeforeEnd || now.progress == 1))
            LockTarget(*boss);
    });
}

void ChargeState::LockTarget(ChargerBossView& boss) {
    // Near the edge the spot differs from the hero's: with an inset of 3 and the right edge at 10,
    // a hero at x = 9 gives a spot at x = 7.
    _lockedTargetPosition = boss.Area().ClampPosition(boss.PlayerPosition(), boss.Config().bossRectInset);
    _targetLocked = true;
}

void ChargeState::DecideNextState(ChargerBossView& boss) {
    const ChargerBossConfig& config = boss.Config();
    IChargerState* next = boss.GetNextState(config.chargeToChase, config.chargeToCharge, config.chargeToStomp);
    if (next == this)
        Enter(boss);
    else
        _nextState = next;
}

// The stomp

void StompState::Enter(ChargerBossView& boss) {
    _nextState = nullptr;
    _isStomping = _isExiting = _isPaused = false;
    // Counts the rocks of this stomp alone; those still falling from an earlier one don't use up
    // its limit.
    _activeRockCount = 0;
    _coroutine.emplace(PerformStomp(&boss));
}

IChargerState* StompState::Update(ChargerBossView& boss) {
    if (_nextState) return std::exchange(_nextState, nullptr);
    if (_coroutine && _coroutine->IsCompleted()) {
        std::exchange(_coroutine, std::nullopt)->Result();
        _isStomping = false;
        DecideNextState(boss);
    }
    return this;
}

void StompState::Exit(ChargerBossView&) {
    _isStomping = false;
    _isExiting = true;
    // Rocks already made fall on, but those that were still to come are dropped with the
    // coroutine.
    _coroutine.reset();
}

Task<> StompState::PerformStomp(ChargerBossView* boss) {
    const ChargerBossConfig& config = boss->Config();
    _isStomping = true;
    boss->Face(boss->TowardsHero());
    boss->PlayStretched("Boss_Charger_Stomp", config.stompAnimationRefLength, config.stompAnimationLength);
    co_await boss->Wait(config.stompDelay);
    // With the default five rocks they come about 1, 1.3, 1.6, 1.9 and 2.2 seconds into the stomp.
    // There is no wait after the last, so the attack ends with it; a count of 0 ends it right
    // after the delay.
    for (int left = config.GetRockCount(boss->IsVerticalLevel()); left > 0; --left) {
        SpawnSingleRock(*boss);
        if (left > 1) co_await boss->Wait(config.rockSpawnDelay);
    }
}

void StompState::SpawnSingleRock(ChargerBossView& boss) {
    // Drawn ahead of the limit, so a call that makes no rock still uses up its random draws.
    const Vec2 target = CalculateRockTargetPosition(boss);
    if (_activeRockCount == MAX_ROCKS) return;
    const ChargerBossConfig& config = boss.Config();
    // Rocks are not pooled: each is made for its fall, under the scene's root, so that it outlasts the boss.
    RockView& rock = boss.Service<Scene>().Root().Instantiate(RockView::Prefab).Add<RockView>(boss.BattleWorld());
    ++_activeRockCount;
    rock.StartFall(config.rockSpawnHeight, config.rockFallDuration,
                   {config.rockBulletId, target, config.rockDamageRadius,
                    DamageContext::Default(boss.Damage(config.rockDamageMultiplier))});
}

Vec2 StompState::CalculateRockTargetPosition(ChargerBossView& boss) {
    const ChargerBossConfig& config = boss.Config();
    Random& random = boss.Draws();
    const bool isAimed = random.Chance(config.rockPlayerHitChance);
    // Both shares are drawn whether the rock is aimed or not, so each rock takes the same draws.
    // The braces fix their order: x before y.
    const Vec2 share{random.Value(), random.Value()};
    const Vec2 hero = boss.PlayerPosition();
    // A hero at (4, 2) and an offset of 1 give a square from (3, 1) to (5, 3), in which the shares
    // pick the spot.
    if (isAimed) return Rect{hero, hero}.Expanded(config.rockPlayerHitOffset).PointAt(share);
    return boss.Area().ClampPosition(boss.Area().GetCurrentAreaBounds().PointAt(share));
}

void StompState::DecideNextState(ChargerBossView& boss) {
    const ChargerBossConfig& config = boss.Config();
    IChargerState* next = boss.GetNextState(config.stompToChase, config.stompToCharge, config.stompToStomp);
    if (next == this)
        Enter(boss);
    else
        _nextState = next;
}

// The fall

void ChargerDeathState::Enter(ChargerBossView& boss) {
    constexpr std::string_view clip = "Boss_Charger_Death";
    _deathTimer = 0;
    _destroyedAdded = false;
    boss.Play(clip);
    _deathDuration = boss.ClipLength(clip);
}

IChargerState* ChargerDeathState::Update(ChargerBossView& boss) {
    _deathTimer += boss.DeltaTime();
    // The flag keeps a further update from marking the boss twice. A clip of length 0 gives the
    // boss up in the first update.
    if (_deathTimer >= _deathDuration && !_destroyedAdded) {
        _destroyedAdded = true;
        boss.MarkAsDestroyed();
    }
    return this;
}

} // namespace vg
