/*
 * Implements the shooter's states: an entrance, three attacks and the fall. The attacks share one
 * update, which runs the clock, opens the firing window and draws the next attack, while each
 * attack supplies its timeline, its weights and what it does inside the window. Bullets leave as
 * spawn requests published through the boss. The state objects are reused, so Enter and Restart
 * have to reset whatever the last round left behind.
 */
#include "battle/enemies/bosses/shooter/ShooterStates.h"

#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/shooter/ShooterBossView.h"
#include "battle/enemies/bosses/shooter/ShooterPatterns.h"
#include "combat/components/BulletRequests.h"

namespace vg {
namespace {

constexpr std::string_view SpawnClip = "Boss_Shooter_Spawn";
constexpr std::string_view IdleClip = "Boss_Shooter_Idle 2";
constexpr std::string_view SplitClip = "Boss_Shooter_Attack_Split";
constexpr std::string_view WaveClip = "Boss_Shooter_Attack_Wave";

} // namespace

// The entrance

void ShooterSpawnState::Enter(ShooterBossView& boss) {
    _animationTimer = 0;
    _hasSpawnAnimationStarted = false;
    boss.SetBossVisualsActive(false);
    // Held until Update sees the arena ready, which is where the matching release is.
    boss.AcquireColliderLock(ColliderLockType::Spawning);
}

IShooterState* ShooterSpawnState::Update(ShooterBossView& boss) {
    if (!_hasSpawnAnimationStarted) {
        // Asked again in each update until it holds; the boss stays hidden and locked meanwhile.
        if (!boss.IsBossSpawnPhaseComplete()) return this;
        boss.SetBossVisualsActive(true);
        boss.Play(SpawnClip);
        boss.ReleaseColliderLock(ColliderLockType::Spawning);
        _hasSpawnAnimationStarted = true;
        // It rises from the next frame on.
        _animationTimer = 0;
        return this;
    }
    _animationTimer += boss.DeltaTime();
    // The clip's length is the only thing that ends the entrance, so its timer has to start with
    // the clip.
    if (_animationTimer < boss.ClipLength(SpawnClip)) return this;
    switch (boss.Config().initialState) {
    case ShooterInitialState::RingOfDeath: return boss.RingOfDeathState();
    case ShooterInitialState::BouncyWave: return boss.BouncyWaveState();
    default: return boss.WavyTurretState();
    }
}

// What the attacks share

IShooterState* ShooterAttackState::Update(ShooterBossView& boss) {
    // Set at the end of an earlier update. Handing it over before anything else keeps the finished
    // attack from running its clock or firing again.
    if (_nextState) return _nextState;
    if (_isPaused) return this;
    const float delta = boss.DeltaTime();
    _phaseTimer += delta;
    const auto [startDelay, duration, endDelay] = GetTimeline(boss.Config());
    const float closes = startDelay + duration;
    // The window includes its start but not its end. Outside it UpdateWindow isn't called, so an
    // attack's inner timers stand still and a throw that is still pending when it closes is
    // dropped.
    if (_phaseTimer >= startDelay && _phaseTimer < closes) UpdateWindow(boss, _phaseTimer, delta);
    if (_phaseTimer < closes + endDelay) return this;
    // The order of the weights has to match the order of the states passed below.
    const auto [toBouncyWave, toRingOfDeath, toWavyTurret] = GetWeights(boss.Config());
    IShooterState* next = boss.GetNextState(toBouncyWave, toRingOfDeath, toWavyTurret, boss.BouncyWaveState(),
                                            boss.RingOfDeathState(), boss.WavyTurretState());
    // Returning this state would change nothing, because the boss ignores a transition to the
    // current state. A repeat therefore has to reset itself here.
    if (next == this)
        Restart(boss);
    else
        _nextState = next;
    return this;
}

// The bouncy wave

void BouncyWaveState::Enter(ShooterBossView& boss) {
    // Clears the successor drawn last time. Otherwise the first update would hand over to it at
    // once and the attack would never run.
    Begin();
    Restart(boss);
}

void BouncyWaveState::Restart(ShooterBossView& boss) {
    _phaseTimer = 0;
    // Due as the window opens, so the first gesture starts in the window's first frame.
    _nextFireTime = boss.Config().bouncyWaveStartDelay;
    _attackTimer = 0;
    _waitingForAnimationDelay = _waitingForAnimationEnd = false;
}

// The window can close in the middle of a gesture, so the idle clip is restored whatever was
// playing.
void BouncyWaveState::Exit(ShooterBossView& boss) { boss.Play(IdleClip); }

ShooterAttackState::Timeline BouncyWaveState::GetTimeline(const ShooterBossConfig& config) const {
    return {config.bouncyWaveStartDelay, config.bouncyWaveDuration, config.bouncyWaveEndDelay};
}

std::array<float, 3> BouncyWaveState::GetWeights(const ShooterBossConfig& config) const {
    return {config.bouncyWaveToBouncyWave, config.bouncyWaveToRingOfDeath, config.bouncyWaveToWavyTurret};
}

void BouncyWaveState::UpdateWindow(ShooterBossView& boss, float time, float delta) {
    // A volley is a gesture that throws its wave a moment in, and then plays to its end. In each frame the boss does
    // one thing: waits for the throw, waits for the end, or begins the next volley when it is due.
    if (_waitingForAnimationDelay) {
        _attackTimer += delta;
        if (_attackTimer < boss.Config().bouncyWaveAnimationDelay) return;
        FireBulletWave(boss);
        _waitingForAnimationDelay = false;
        _waitingForAnimationEnd = true;
        // The second wait starts from zero at the throw.
        _attackTimer = 0;
    } else if (_waitingForAnimationEnd) {
        _attackTimer += delta;
        if (_attackTimer < boss.ClipLength(SplitClip)) return;
        boss.Play(IdleClip);
        _waitingForAnimationEnd = false;
    } else if (time >= _nextFireTime) {
        boss.Play(SplitClip);
        _waitingForAnimationDelay = true;
        _attackTimer = 0;
        // Counted from the start of this gesture. A gesture at 0.5 with an interval of 0.5 makes
        // the next one due at 1.0, but this branch isn't reached before both waits are over, so a
        // long clip delays it further.
        _nextFireTime = time + boss.Config().bouncyWaveFireInterval;
    }
}

void BouncyWaveState::FireBulletWave(ShooterBossView& boss) {
    // The first direction is taken at the moment of the throw, not when the gesture began, so the
    // wave follows a hero who moved in between.
    for (const Vec2& direction :
         RingDirections(boss.TowardsHero(), boss.Config().GetBouncyWaveCount(boss.IsVerticalLevel())))
        FireSingleWave(boss, boss.Position(), direction);
}

void BouncyWaveState::FireSingleWave(ShooterBossView& boss, Vec2 position, Vec2 direction) {
    const ShooterBossConfig& config = boss.Config();
    const bool isVertical = boss.IsVerticalLevel();
    // The offsets turn with the direction and the bullets of a line share that direction and
    // speed, so the line keeps its shape as it flies.
    for (const Vec2& offset : WaveOffsets(config, direction))
        boss.Publish(SpawnRigidbodyBulletRequest{.bulletId = config.bouncyWaveBulletId,
                                                 .position = position + offset,
                                                 .direction = direction,
                                                 .damage = boss.Damage(config.bouncyWaveDamageMultiplier),
                                                 .speed = config.bouncyWaveSpeed,
                                                 .lifetime = config.GetBouncyWaveLifetime(isVertical),
                                                 .ownerEntityId = boss.GetEntity()});
}

// The ring of death

void RingOfDeathState::Enter(ShooterBossView& boss) {
    Begin();
    Restart(boss);
}

void RingOfDeathState::Restart(ShooterBossView& boss) {
    _phaseTimer = 0;
    _waveAnimationTimer = 0;
    _isPlayingWaveAnimation = _hasEnteredAttackPhase = false;
    _nextFireTime = boss.Config().ringStartDelay;
    // Makes the next ring aim anew, so a repeated attack doesn't go on turning from the old gap.
    _isFirstRing = true;
    _ringsFired = 0;
}

void RingOfDeathState::Exit(ShooterBossView& boss) {
    // An attack left during its start delay has played no clip of its own, so there is nothing to
    // put back.
    if (_hasEnteredAttackPhase) boss.Play(IdleClip);
}

ShooterAttackState::Timeline RingOfDeathState::GetTimeline(const ShooterBossConfig& config) const {
    return {config.ringStartDelay, config.ringDuration, config.ringEndDelay};
}

std::array<float, 3> RingOfDeathState::GetWeights(const ShooterBossConfig& config) const {
    return {config.ringToBouncyWave, config.ringToRing, config.ringToWavyTurret};
}

void RingOfDeathState::UpdateWindow(ShooterBossView& boss, float time, float delta) {
    _hasEnteredAttackPhase = true;
    if (_isPlayingWaveAnimation) {
        _waveAnimationTimer += delta;
        // The next ring waits for the clip to end even if its interval has already passed.
        if (_waveAnimationTimer < boss.ClipLength(WaveClip)) return;
        boss.Play(IdleClip);
        _isPlayingWaveAnimation = false;
    } else if (time >= _nextFireTime) {
        boss.Play(WaveClip);
        // The ring leaves as its clip starts, unlike the bouncy wave, which waits for a moment in
        // its gesture.
        FireRotatingRing(boss);
        _waveAnimationTimer = 0;
        _isPlayingWaveAnimation = true;
        // With a window from 0.5 to 2.5 and an interval of 1, rings are due at 0.5 and 1.5; the
        // one due at 2.5 falls outside, so at most two are cast.
        _nextFireTime = time + boss.Config().ringFireInterval;
    }
}

void RingOfDeathState::FireRotatingRing(ShooterBossView& boss) {
    // The first ring of the attack opens its gap where the hero is as it is cast; the rings after it turn from there.
    if (std::exchange(_isFirstRing, false)) _firstGap = boss.TowardsHero();
    const ShooterBossConfig& config = boss.Config();
    // The list is built once, before the loop, so the count goes up by one per ring and not per
    // bullet. The first ring gets number 0 and so isn't turned.
    for (const Vec2& direction : GappedRing(config, _firstGap, _ringsFired++))
        boss.Publish(SpawnRigidbodyBulletRequest{.bulletId = config.ringBulletId,
                                                 .position = boss.Position(),
                                                 .direction = direction,
                                                 .damage = boss.Damage(config.ringDamageMultiplier),
                                                 .speed = config.ringSpeed,
                                                 .lifetime = config.ringLifetime,
                                                 .ownerEntityId = boss.GetEntity()});
}

// The wavy turret

void WavyTurretState::Enter(ShooterBossView& boss) {
    Begin();
    Restart(boss);
}

void WavyTurretState::Restart(ShooterBossView& boss) {
    _phaseTimer = 0;
    // Full at the start, so that the first shot leaves in the window's first frame.
    _bulletFireTimer = boss.Config().wavyTurretFireInterval;
    // Makes the next window start the shooting clip again, also when the attack repeats without
    // Exit.
    _isAttackAnimationPlaying = false;
}

void WavyTurretState::Exit(ShooterBossView& boss) {
    if (_isAttackAnimationPlaying) boss.Play(IdleClip);
}

ShooterAttackState::Timeline WavyTurretState::GetTimeline(const ShooterBossConfig& config) const {
    return {config.wavyTurretStartDelay, config.wavyTurretDuration, config.wavyTurretEndDelay};
}

std::array<float, 3> WavyTurretState::GetWeights(const ShooterBossConfig& config) const {
    return {config.wavyTurretToBouncyWave, config.wavyTurretToRingOfDeath, config.wavyTurretToWavyTurret};
}

// The time since the attack's start isn't needed here, as the shots keep their own timer.
void WavyTurretState::UpdateWindow(ShooterBossView& boss, float, float delta) {
    const ShooterBossConfig& config = boss.Config();
    if (!_isAttackAnimationPlaying) {
        boss.Play("Boss_Shooter_Attack_Shoot");
        _isAttackAnimationPlaying = true;
    }
    _bulletFireTimer += delta;
    if (_bulletFireTimer < config.wavyTurretFireInterval) return;
    // Starts from zero instead of carrying the excess over, so the rhythm rounds up to whole
    // frames: at 0.04 seconds a frame, an interval of 0.3 gives a shot every 0.32.
    _bulletFireTimer = 0;
    // Position and direction are read anew for each shot, so the stream follows the hero.
    boss.Publish(SpawnRigidbodyBulletRequest{.bulletId = config.wavyTurretBulletId,
                                             .position = boss.Position(),
                                             .direction = boss.TowardsHero(),
                                             .damage = boss.Damage(config.wavyTurretDamageMultiplier),
                                             .speed = config.wavyTurretSpeed,
                                             .lifetime = config.GetWavyTurretLifetime(boss.IsVerticalLevel()),
                                             .ownerEntityId = boss.GetEntity()});
}

// The fall

void ShooterDeathState::Enter(ShooterBossView& boss) {
    constexpr std::string_view clip = "Boss_Shooter_Death 1";
    _deathTimer = 0;
    // Die waits on this flag, so it has to be false again before the fall is stepped.
    _destroyedAdded = false;
    boss.Play(clip);
    // Kept from here on, so that the fall is timed by the clip just started.
    _deathDuration = boss.ClipLength(clip);
}

IShooterState* ShooterDeathState::Update(ShooterBossView& boss) {
    _deathTimer += boss.DeltaTime();
    // The flag keeps further updates from marking the boss again, since this state goes on
    // returning itself. Die reads it right after the update and stops in the same frame.
    if (_deathTimer >= _deathDuration && !_destroyedAdded) {
        _destroyedAdded = true;
        boss.MarkAsDestroyed();
    }
    return this;
}

} // namespace vg
