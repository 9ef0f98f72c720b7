#include "battle/enemies/bosses/shooter/ShooterBossView.h"

#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/shooter/ShooterPatterns.h"
#include "combat/components/BulletRequests.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view IdleClip = "Boss_Shooter_Idle 2";
constexpr std::string_view WaveClip = "Boss_Shooter_Attack_Split";
constexpr std::string_view RingClip = "Boss_Shooter_Attack_Wave";

} // namespace

Task<> ShooterBossView::Fight() {
    co_await AwaitEntrance();
    co_await PlayThrough("Boss_Shooter_Spawn");
    const ShooterBossConfig& c = _config;
    // Each attack's gesture plays on through its end delay; the boss is back at rest only as another attack takes
    // over, and then only from a gesture that it has begun.
    co_await Cycle({{[this] { return BouncyWave(); },
                     {c.bouncyWaveToBouncyWave, c.bouncyWaveToRingOfDeath, c.bouncyWaveToWavyTurret},
                     [this] { Play(IdleClip); }},
                    {[this] { return RingOfDeath(); },
                     {c.ringToBouncyWave, c.ringToRing, c.ringToWavyTurret},
                     [this] { RestIf(_hasGestured); }},
                    {[this] { return WavyTurret(); },
                     {c.wavyTurretToBouncyWave, c.wavyTurretToRingOfDeath, c.wavyTurretToWavyTurret},
                     [this] { RestIf(_hasGestured); }}},
                   // A first attack that the list doesn't hold is the turret, the last.
                   std::min(static_cast<std::size_t>(c.initialState), std::size_t{2}), Switch::NextFrame);
}

void ShooterBossView::RestIf(bool hasGestured) {
    if (hasGestured) Play(IdleClip);
}

Task<> ShooterBossView::BouncyWave() {
    // A volley is a gesture that throws its wave a moment in, and then plays to its end. In each frame the boss does
    // one thing: waits for the throw, waits for the end, or begins the next volley when it is due.
    enum class Gesture { None, WindingUp, Finishing };
    Gesture gesture = Gesture::None;
    float gestureTime = 0;
    float nextVolley = _config.bouncyWaveStartDelay;
    co_await Timeline(_config.bouncyWaveStartDelay, _config.bouncyWaveDuration, _config.bouncyWaveEndDelay,
                      [&](Moment now) {
                          switch (gesture) {
                          case Gesture::WindingUp:
                              gestureTime += now.delta;
                              if (gestureTime < _config.bouncyWaveAnimationDelay) return;
                              FireBulletWave();
                              gesture = Gesture::Finishing;
                              gestureTime = 0;
                              return;
                          case Gesture::Finishing:
                              gestureTime += now.delta;
                              if (gestureTime < ClipLength(WaveClip)) return;
                              Play(IdleClip);
                              gesture = Gesture::None;
                              return;
                          case Gesture::None:
                              if (now.elapsed < nextVolley) return;
                              Play(WaveClip);
                              gesture = Gesture::WindingUp;
                              gestureTime = 0;
                              nextVolley = now.elapsed + _config.bouncyWaveFireInterval;
                          }
                      });
}

Task<> ShooterBossView::RingOfDeath() {
    _hasGestured = false;
    bool isPlaying = false;
    float playedFor = 0;
    float nextRing = _config.ringStartDelay;
    // The first ring of the attack opens its gap where the hero is as it is cast; the rings after it turn from there.
    Vec2 firstGap;
    int ring = 0;
    co_await Timeline(_config.ringStartDelay, _config.ringDuration, _config.ringEndDelay, [&](Moment now) {
        _hasGestured = true;
        if (isPlaying) {
            playedFor += now.delta;
            if (playedFor < ClipLength(RingClip)) return;
            Play(IdleClip);
            isPlaying = false;
        } else if (now.elapsed >= nextRing) {
            Play(RingClip);
            if (ring == 0) firstGap = TowardsHero();
            FireRotatingRing(firstGap, ring++);
            playedFor = 0;
            isPlaying = true;
            nextRing = now.elapsed + _config.ringFireInterval;
        }
    });
}

Task<> ShooterBossView::WavyTurret() {
    _hasGestured = false;
    // Full at the start, so that the first shot leaves in the window's first frame.
    float sinceShot = _config.wavyTurretFireInterval;
    co_await Timeline(
        _config.wavyTurretStartDelay, _config.wavyTurretDuration, _config.wavyTurretEndDelay, [&](Moment now) {
            if (!_hasGestured) {
                Play("Boss_Shooter_Attack_Shoot");
                _hasGestured = true;
            }
            sinceShot += now.delta;
            if (sinceShot < _config.wavyTurretFireInterval) return;
            sinceShot = 0;
            _world.Publish(SpawnRigidbodyBulletRequest{.bulletId = _config.wavyTurretBulletId,
                                                       .position = Position(),
                                                       .direction = TowardsHero(),
                                                       .damage = Damage(_config.wavyTurretDamageMultiplier),
                                                       .speed = _config.wavyTurretSpeed,
                                                       .lifetime = _config.GetWavyTurretLifetime(IsVerticalLevel()),
                                                       .ownerEntityId = GetEntity()});
        });
}

void ShooterBossView::FireBulletWave() {
    for (const Vec2& direction : RingDirections(TowardsHero(), _config.GetBouncyWaveCount(IsVerticalLevel())))
        FireSingleWave(Position(), direction);
}

void ShooterBossView::FireSingleWave(Vec2 position, Vec2 direction) {
    const bool isVertical = IsVerticalLevel();
    for (const Vec2& offset : WaveOffsets(_config, direction))
        _world.Publish(SpawnRigidbodyBulletRequest{.bulletId = _config.bouncyWaveBulletId,
                                                   .position = position + offset,
                                                   .direction = direction,
                                                   .damage = Damage(_config.bouncyWaveDamageMultiplier),
                                                   .speed = _config.bouncyWaveSpeed,
                                                   .lifetime = _config.GetBouncyWaveLifetime(isVertical),
                                                   .ownerEntityId = GetEntity()});
}

void ShooterBossView::FireRotatingRing(Vec2 firstGap, int ring) {
    for (const Vec2& direction : GappedRing(_config, firstGap, ring))
        _world.Publish(SpawnRigidbodyBulletRequest{.bulletId = _config.ringBulletId,
                                                   .position = Position(),
                                                   .direction = direction,
                                                   .damage = Damage(_config.ringDamageMultiplier),
                                                   .speed = _config.ringSpeed,
                                                   .lifetime = _config.ringLifetime,
                                                   .ownerEntityId = GetEntity()});
}

} // namespace vg
