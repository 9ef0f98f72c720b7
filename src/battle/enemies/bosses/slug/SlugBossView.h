#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "battle/enemies/bosses/slug/SlugBossConfig.h"
#include "engine/particles/ParticleEmitter.h"

namespace vg {

/// The boss that chases the hero and leaves a trail of rot, spits acid, and hatches minions. Badly hurt, it flies into
/// a rage, and does all three harder from then on.
class SlugBossView final : public Boss {
public:
    explicit SlugBossView(Node& node);

    /// A hit only colours the slug: its body doesn't squash.
    void OnDamage(const DamageContext& damage) override { FlashHit(damage); }

private:
    Task<> Fight() override;
    Task<> Die() override;
    void Review() override;
    /// Struck down as it rises, it rises all the same, and falls as its first attack would begin.
    [[nodiscard]] bool IsDefeated() const override { return _isAttacking && Boss::IsDefeated(); }
    [[nodiscard]] NoHero WithoutHero() const override { return NoHero::Itself; }

    Task<> AttackFrom(SlugInitialState first);
    Task<> Enrage();
    Task<> Chase();
    Task<> Spit();
    Task<> Birth();

    void LeaveTrail();
    [[nodiscard]] float TrailDuration() const;
    /// From the tail, for as long as the trail lasts.
    void PlayTrailParticles();
    /// Particles already made live out their lifetime.
    void StopTrailParticles();
    void ThrowAcidBall(int index);
    [[nodiscard]] int BallCount() const;
    [[nodiscard]] DamageContext RotDamage() const;
    Vec2 RandomSpotAround(float minDistance, float maxDistance);
    std::string SelectEnemyType();

    const SlugBossConfig& _config = Service<SlugBossConfig>();
    Node& _spitSpawnPoint = Find("mouth");
    Node& _trailOrigin = Find("tail");
    Node& _rage = Find("rage");
    ParticleEmitter* const _trailParticles[3]{&Find<ParticleEmitter>("trailParticle"),
                                              &Find<ParticleEmitter>("secondaryTrailParticle"),
                                              &Find<ParticleEmitter>("bubbleParticle")};
    /// One for each minion that a birth can have.
    std::vector<GroundMarker*> _portals;
    bool _isAttacking = false;
    bool _isEnraged = false;
    /// Every minion that the fight's births have asked for.
    int _minionTotal = 0;
};

} // namespace vg
