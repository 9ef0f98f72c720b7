#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/shooter/ShooterBossConfig.h"

namespace vg {

/// The boss that stands its ground and fills the arena with shots: lines that fly as a front, rings with a turning
/// gap, and a stream at the hero.
class ShooterBossView final : public Boss {
public:
    using Boss::Boss;

private:
    Task<> Fight() override;
    /// It goes on turning to the hero as it dies.
    Task<> Die() override {
        WatchHero();
        return PlayThrough("Boss_Shooter_Death 1");
    }

    Task<> BouncyWave();
    Task<> RingOfDeath();
    Task<> WavyTurret();
    /// Starts a volley every `interval` for `duration`, but never while the last is still being made; one that is still
    /// being made when the time is up goes no further.
    Task<> Repeatedly(float duration, float interval, std::function<Task<>()> volley);
    Task<> CastWave();
    Task<> CastRing(Vec2 firstGap, int ring);

    const ShooterBossConfig& _config = Service<ShooterBossConfig>();
};

} // namespace vg
