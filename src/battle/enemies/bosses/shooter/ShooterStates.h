#pragma once

#include "base/math/Vec2.h"
#include "battle/enemies/bosses/shooter/IShooterState.h"

#include <array>

namespace vg {

struct ShooterBossConfig;

/// Hidden and untouchable until the arena is ready for it, then rising, then on to its first attack.
class ShooterSpawnState final : public IShooterState {
public:
    void Enter(ShooterBossView& boss) override;
    void Exit(ShooterBossView&) override {}
    IShooterState* Update(ShooterBossView& boss) override;
    void Pause(ShooterBossView&) override {}
    void Resume(ShooterBossView&) override {}

private:
    float _animationTimer = 0;
    bool _hasSpawnAnimationStarted = false;
};

/// What every attack shares: a start delay, a window in which it fires on its own rhythm, an end delay, and then the
/// draw of the attack to follow. The same attack drawn again starts over at once; another one takes over in the next
/// frame.
class ShooterAttackState : public IShooterState {
public:
    IShooterState* Update(ShooterBossView& boss) final;
    void Pause(ShooterBossView&) final { _isPaused = true; }
    void Resume(ShooterBossView&) final { _isPaused = false; }

protected:
    struct Timeline {
        float startDelay;
        float duration;
        float endDelay;
    };

    /// For `Enter` to call first.
    void Begin() {
        _phaseTimer = 0;
        _nextState = nullptr;
        _isPaused = false;
    }

    float _phaseTimer = 0;

private:
    [[nodiscard]] virtual Timeline GetTimeline(const ShooterBossConfig& config) const = 0;
    /// To the bouncy wave, to the ring of death and to the wavy turret, in that order.
    [[nodiscard]] virtual std::array<float, 3> GetWeights(const ShooterBossConfig& config) const = 0;
    /// `time` counts from the attack's start.
    virtual void UpdateWindow(ShooterBossView& boss, float time, float delta) = 0;
    /// Starts over in place, with neither `Exit` nor `Enter`.
    virtual void Restart(ShooterBossView& boss) = 0;

    IShooterState* _nextState = nullptr;
    bool _isPaused = false;
};

/// Lines of bullets that fly as one front, one volley after another.
class BouncyWaveState final : public ShooterAttackState {
public:
    void Enter(ShooterBossView& boss) override;
    void Exit(ShooterBossView& boss) override;

private:
    Timeline GetTimeline(const ShooterBossConfig& config) const override;
    std::array<float, 3> GetWeights(const ShooterBossConfig& config) const override;
    void UpdateWindow(ShooterBossView& boss, float time, float delta) override;
    void Restart(ShooterBossView& boss) override;
    /// A line aimed at the hero, and as many more as the arena asks, spread evenly around the boss.
    static void FireBulletWave(ShooterBossView& boss);
    static void FireSingleWave(ShooterBossView& boss, Vec2 position, Vec2 direction);

    float _nextFireTime = 0;
    float _attackTimer = 0;
    bool _waitingForAnimationDelay = false;
    bool _waitingForAnimationEnd = false;
};

/// Rings of bullets whose gaps open at the hero and then turn.
class RingOfDeathState final : public ShooterAttackState {
public:
    void Enter(ShooterBossView& boss) override;
    void Exit(ShooterBossView& boss) override;

private:
    Timeline GetTimeline(const ShooterBossConfig& config) const override;
    std::array<float, 3> GetWeights(const ShooterBossConfig& config) const override;
    void UpdateWindow(ShooterBossView& boss, float time, float delta) override;
    void Restart(ShooterBossView& boss) override;
    void FireRotatingRing(ShooterBossView& boss);

    float _nextFireTime = 0;
    float _waveAnimationTimer = 0;
    bool _isPlayingWaveAnimation = false;
    bool _hasEnteredAttackPhase = false;
    bool _isFirstRing = true;
    /// Where the first ring of the attack opened its gap, and the rings cast since: each later ring's gap is a bullet's
    /// place and a little more further round.
    Vec2 _firstGap;
    int _ringsFired = 0;
};

/// A stream of single shots at where the hero is.
class WavyTurretState final : public ShooterAttackState {
public:
    void Enter(ShooterBossView& boss) override;
    void Exit(ShooterBossView& boss) override;

private:
    Timeline GetTimeline(const ShooterBossConfig& config) const override;
    std::array<float, 3> GetWeights(const ShooterBossConfig& config) const override;
    void UpdateWindow(ShooterBossView& boss, float time, float delta) override;
    void Restart(ShooterBossView& boss) override;

    float _bulletFireTimer = 0;
    bool _isAttackAnimationPlaying = false;
};

/// Plays its fall and then gives the boss up. It never leaves by itself.
class ShooterDeathState final : public IShooterState {
public:
    void Enter(ShooterBossView& boss) override;
    void Exit(ShooterBossView&) override {}
    IShooterState* Update(ShooterBossView& boss) override;
    void Pause(ShooterBossView&) override {}
    void Resume(ShooterBossView&) override {}

    [[nodiscard]] bool HasGivenUpTheBoss() const { return _destroyedAdded; }

private:
    float _deathTimer = 0;
    float _deathDuration = 0;
    bool _destroyedAdded = false;
};

} // namespace vg
