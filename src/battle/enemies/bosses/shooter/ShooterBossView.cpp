#include "battle/enemies/bosses/shooter/ShooterBossView.h"

#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/shooter/ShooterPatterns.h"
#include "combat/components/BulletRequests.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view IdleClip = "Boss_Shooter_Idle 2";
constexpr std::string_view WaveClip = "Boss_Shooter_Attack_Split";

} // namespace

Task<> ShooterBossView::Fight() {
    co_await AwaitEntrance();
    co_await PlayThrough("Boss_Shooter_Spawn");
    const ShooterBossConfig& c = _config;
    // Each attack's gesture plays on through its end delay; the boss is back at rest only as another attack takes
    // over.
    const auto rest = [this] { Play(IdleClip); };
    co_await Cycle({{[this] { return BouncyWave(); },
                     {c.bouncyWaveToBouncyWave, c.bouncyWaveToRingOfDeath, c.bouncyWaveToWavyTurret},
                     rest},
                    {[this] { return RingOfDeath(); }, {c.ringToBouncyWave, c.ringToRing, c.ringToWavyTurret}, rest},
                    {[this] { return WavyTurret(); },
                     {c.wavyTurretToBouncyWave, c.wavyTurretToRingOfDeath, c.wavyTurretToWavyTurret},
                     rest}},
                   // A first attack that the list doesn't hold is the turret, the last.
                   std::min(static_cast<std::size_t>(c.initialState), std::size_t{2}), Switch::NextFrame);
}

Task<> ShooterBossView::BouncyWave() {
    co_await Wait(_config.bouncyWaveStartDelay);
    co_await Repeatedly(_config.bouncyWaveDuration, _config.bouncyWaveFireInterval, [this] { return CastWave(); });
    co_await Wait(_config.bouncyWaveEndDelay);
}

Task<> ShooterBossView::RingOfDeath() {
    co_await Wait(_config.ringStartDelay);
    co_await Repeatedly(_config.ringDuration, _config.ringFireInterval,
                        [this, firstGap = TowardsHero(), ring = 0]() mutable { return CastRing(firstGap, ring++); });
    co_await Wait(_config.ringEndDelay);
}

Task<> ShooterBossView::WavyTurret() {
    co_await Wait(_config.wavyTurretStartDelay);
    Play("Boss_Shooter_Attack_Shoot");
    co_await Repeatedly(_config.wavyTurretDuration, _config.wavyTurretFireInterval, [this] {
        _world.Publish(SpawnRigidbodyBulletRequest{.bulletId = _config.wavyTurretBulletId,
                                                   .position = Position(),
                                                   .direction = TowardsHero(),
                                                   .damage = Damage(_config.wavyTurretDamageMultiplier),
                                                   .speed = _config.wavyTurretSpeed,
                                                   .lifetime = _config.GetWavyTurretLifetime(IsVerticalLevel()),
                                                   .ownerEntityId = GetEntity()});
        return Task<>{};
    });
    co_await Wait(_config.wavyTurretEndDelay);
}

Task<> ShooterBossView::Repeatedly(float duration, float interval, std::function<Task<>()> volley) {
    // Held here, so that a volley still being made when the attack's time is up ends with it, unfired, and the rest
    // that follows the attack starts on time.
    Task<> current;
    float dueAt = 0;
    co_await During(duration, [&](Moment now) {
        if (current.IsPending() || now.elapsed < dueAt || now.progress == 1) return;
        dueAt = now.elapsed + interval;
        current = volley();
    });
}

Task<> ShooterBossView::CastWave() {
    Play(WaveClip);
    co_await Wait(_config.bouncyWaveAnimationDelay);

    const bool isVertical = IsVerticalLevel();
    for (const Vec2& direction : RingDirections(TowardsHero(), _config.GetBouncyWaveCount(isVertical))) {
        for (const Vec2& offset : WaveOffsets(_config, direction))
            _world.Publish(SpawnRigidbodyBulletRequest{.bulletId = _config.bouncyWaveBulletId,
                                                       .position = Position() + offset,
                                                       .direction = direction,
                                                       .damage = Damage(_config.bouncyWaveDamageMultiplier),
                                                       .speed = _config.bouncyWaveSpeed,
                                                       .lifetime = _config.GetBouncyWaveLifetime(isVertical),
                                                       .ownerEntityId = GetEntity()});
    }
    co_await Wait(ClipLength(WaveClip));
    Play(IdleClip);
}

Task<> ShooterBossView::CastRing(Vec2 firstGap, int ring) {
    for (const Vec2& direction : GappedRing(_config, firstGap, ring))
        _world.Publish(SpawnRigidbodyBulletRequest{.bulletId = _config.ringBulletId,
                                                   .position = Position(),
                                                   .direction = direction,
                                                   .damage = Damage(_config.ringDamageMultiplier),
                                                   .speed = _config.ringSpeed,
                                                   .lifetime = _config.ringLifetime,
                                                   .ownerEntityId = GetEntity()});
    co_await PlayThrough("Boss_Shooter_Attack_Wave");
    Play(IdleClip);
}

} // namespace vg
