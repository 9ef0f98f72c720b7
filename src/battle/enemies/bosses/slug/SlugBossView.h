#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "battle/enemies/bosses/slug/SlugBossConfig.h"
#include "battle/enemies/bosses/slug/SlugStates.h"
#include "engine/particles/ParticleEmitter.h"

namespace vg {

/// The boss that chases the hero and leaves a trail of rot, spits acid, and hatches minions. Badly hurt, it flies into
/// a rage, and does all three harder from then on.
///
/// It fights as a machine of six states, which it updates on its own clock: the clock stands still while it is frozen.
/// A fall or its rage takes over from an attack before the attack's update, and the state that it brings counts that
/// frame already.
class SlugBossView final : public Boss {
public:
    explicit SlugBossView(Node& node);

    /// A hit only colours the slug: its body doesn't squash.
    void OnDamage(const DamageContext& damage) override { FlashHit(damage); }

    // For its states
    [[nodiscard]] const SlugBossConfig& Config() const { return _config; }
    [[nodiscard]] ISlugState* SpawnState() { return &_spawnState; }
    [[nodiscard]] ISlugState* ChaseState() { return &_chaseState; }
    [[nodiscard]] ISlugState* SpitState() { return &_spitState; }
    [[nodiscard]] ISlugState* BirthState() { return &_birthState; }
    [[nodiscard]] ISlugState* EnrageState() { return &_enrageState; }
    [[nodiscard]] ISlugState* DeathState() { return &_deathState; }
    [[nodiscard]] Vec2 SpitSpawnPoint() const { return _spitSpawnPoint.WorldPosition(); }
    [[nodiscard]] Vec2 TrailParticleTransform() const { return _trailOrigin.WorldPosition(); }
    [[nodiscard]] int MinionsSpawned() const { return _minionsSpawned; }
    void SetMinionsSpawned(int total) { _minionsSpawned = total; }
    [[nodiscard]] bool HasTriggeredEnrageAnimation() const { return _hasTriggeredEnrageAnimation; }
    void SetHasTriggeredEnrageAnimation(bool hasTriggered) { _hasTriggeredEnrageAnimation = hasTriggered; }
    [[nodiscard]] bool IsEnraged() const { return _isEnraged; }
    /// Enraged, for good, once its health is down to the threshold's share of the most it had.
    void CheckEnrage();
    /// Draws the state to follow by the three weights, which need not add up to 1; the first when they are all 0.
    [[nodiscard]] ISlugState* GetNextState(float p1, float p2, float p3, ISlugState* s1, ISlugState* s2,
                                           ISlugState* s3);
    /// The contact damage that its rot is reckoned from.
    [[nodiscard]] int GetBossDamage() const;
    using Boss::IsVerticalLevel;
    /// Where the hero is; where the slug is while there is none.
    [[nodiscard]] Vec2 GetPlayerPosition() const { return HeroPosition(); }
    using Boss::SetBossVisualsActive;
    /// From the tail, for as long as the trail lasts.
    void PlayTrailParticle();
    /// Particles already made live out their lifetime.
    void StopTrailParticle();
    using Boss::AcquireColliderLock;
    using Boss::ReleaseColliderLock;
    void Pause() override;
    void Resume() override;

    // What its attacks are made of
    [[nodiscard]] float ChasePower() const { return _isEnraged ? _config.enragedChasePower : _config.chasePower; }
    [[nodiscard]] float TrailDuration() const;
    [[nodiscard]] int MinionCount() const {
        return _isEnraged ? _config.enragedMinionsPerBirth : _config.minionsPerBirth;
    }
    [[nodiscard]] int BallCount() const;
    [[nodiscard]] float BallDuration() const {
        return _isEnraged ? _config.enragedSpitBallDuration : _config.spitBallDuration;
    }
    [[nodiscard]] float BallRotRadius() const;
    /// A plain hit of the rot's share of the boss's damage.
    [[nodiscard]] DamageContext RotDamage() const;
    /// A trail zone at the tail, which stops hurting a second before the slime it lies in has gone.
    void LeaveTrail();
    /// A spot at that distance from the slug, in any direction, and inside the arena.
    Vec2 RandomSpotAround(float minDistance, float maxDistance);
    void SetRageShown(bool isShown) { _rage.SetActive(isShown); }
    using Behaviour::DeltaTime;
    using Behaviour::Service;
    using Boss::ClipLength;
    using Boss::HeroPosition;
    using Boss::Play;
    using Boss::Position;
    using Boss::SetClipSpeed;
    using Boss::StepAtHero;
    using Boss::TowardsHero;
    template <class Request> void Publish(Request request) { _world.Publish(std::move(request)); }
    [[nodiscard]] Random& Draws() { return _random; }
    [[nodiscard]] bool IsBossSpawnPhaseComplete() const { return Get<BossSpawnPhaseComponent>().spawnPhaseComplete; }
    /// Once: the battle then gives the boss back.
    void GiveUp() { AddAll<IsDestroyedComponent>(); }

private:
    void Initialize() override;
    void Deinitialize() override;
    Task<> Fight() override;
    Task<> Die() override;
    void Review() override;
    /// Struck down as it rises, it rises all the same, and falls as its first attack would begin.
    [[nodiscard]] bool IsDefeated() const override {
        return _currentState && _currentState != &_spawnState && Boss::IsDefeated();
    }
    [[nodiscard]] NoHero WithoutHero() const override { return NoHero::Itself; }
    [[nodiscard]] bool IsAttacking() const {
        return _currentState == &_chaseState || _currentState == &_spitState || _currentState == &_birthState;
    }

    std::array<GroundMarker*, SlugBirthState::MAX_MINIONS> MakeBirthIndicators();
    void ChangeState(ISlugState* next);
    /// One update of the current state, and the change that it asks for.
    void Advance();

    const SlugBossConfig& _config = Service<SlugBossConfig>();
    Node& _spitSpawnPoint = Find("mouth");
    Node& _trailOrigin = Find("tail");
    Node& _rage = Find("rage");
    ParticleEmitter* const _trailParticles[3]{&Find<ParticleEmitter>("trailParticle"),
                                              &Find<ParticleEmitter>("secondaryTrailParticle"),
                                              &Find<ParticleEmitter>("bubbleParticle")};

    SlugSpawnState _spawnState;
    SlugChaseState _chaseState;
    SlugSpitState _spitState;
    SlugBirthState _birthState;
    SlugEnrageState _enrageState;
    SlugDeathState _deathState;
    ISlugState* _currentState = nullptr;
    bool _isPaused = false;
    bool _isEnraged = false;
    /// Every minion that the fight's births have asked for.
    int _minionsSpawned = 0;
    bool _hasTriggeredEnrageAnimation = false;
};

} // namespace vg
