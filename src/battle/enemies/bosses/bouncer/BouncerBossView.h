#pragma once

#include "battle/enemies/bosses/bouncer/BouncerConfigs.h"
#include "battle/enemies/bosses/bouncer/BouncerStates.h"
#include "battle/enemies/bosses/kit/Boss.h"

namespace vg {

/// One blob of the boss that splits. It flies along the diagonals and bounces off the arena's edge. Killed, it becomes
/// smaller and faster blobs, and the smallest leaves a worm.
///
/// It lives as a machine of three states, which it updates on its own clock: the clock stands still while it is
/// frozen. A fall takes over from any state before that state's update, and the fall counts that frame already.
class BouncerBossView final : public Boss {
public:
    using Boss::Boss;

    void OnDamage(const DamageContext& damage) override;

    // For its states
    [[nodiscard]] const BouncerBossConfig& Config() const { return _config; }
    [[nodiscard]] IBouncerState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IBouncerState* PhysicsMovementState() { return &_physicsMovementState; }
    [[nodiscard]] IBouncerState* DeathState() { return &_deathState; }
    [[nodiscard]] int Generation() const { return Get<BouncerBossComponent>().generation; }
    [[nodiscard]] BouncerBossComponent GetBouncerComponent() const { return Get<BouncerBossComponent>(); }
    [[nodiscard]] Rect GetPlayAreaBounds() const;
    void TransitionTo(IBouncerState* newState);
    void PlaySpawnAnimation();
    void PlayMoveAnimation() { Play("Bouncer_idle"); }
    void PlayDeathAnimation() { Play("Bouncer_Split"); }
    [[nodiscard]] float SpawnAnimationLength() const;
    using Boss::SetBossVisualsActive;
    void ShowDamageRenderers() { ShowHurtFace(true); }
    void ShowRegularRenderers() { ShowHurtFace(false); }
    using Boss::AcquireColliderLock;
    using Boss::FlashHit;
    using Boss::ReleaseColliderLock;
    using Boss::SquashHit;
    /// Once: the battle then gives the blob back.
    void MarkAsDestroyed() { AddAll<IsDestroyedComponent>(); }

    /// A cruising blob's speed, faster with each generation.
    [[nodiscard]] float CruisingSpeed() const;
    [[nodiscard]] Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    [[nodiscard]] const KnockbackComponent& Knockback() const { return Get<KnockbackComponent>(); }
    using Behaviour::DeltaTime;
    using Boss::Area;
    using Boss::ContactDamage;
    using Boss::Face;
    using Boss::PieceMetadata;
    using Boss::Position;
    using Boss::Radius;
    using Boss::SetPosition;
    template <class Request> void Publish(Request request) { _world.Publish(std::move(request)); }
    [[nodiscard]] InternedName EnemyId() const { return Get<EnemyTagComponent>().enemyTag; }
    [[nodiscard]] std::int64_t MaxHealth() const { return Get<InitialHealthComponent>().maxHealth; }
    [[nodiscard]] bool IsBossSpawnPhaseComplete() const { return Get<BossSpawnPhaseComponent>().spawnPhaseComplete; }

private:
    void Initialize() override;
    void Deinitialize() override;
    Task<> Fight() override;
    Task<> Die() override;
    void Advance();

    void ShowGeneration();
    void ShowHurtFace(bool isHurt);

    const BouncerBossConfig& _config = Service<BouncerBossConfig>();
    Node& _face = Find("face");
    Node& _hurtFace = Find("faceHurt");
    Vec2 _velocity;
    BouncerSpawnState _spawnState;
    class PhysicsMovementState _physicsMovementState;
    BouncerDeathState _deathState;
    IBouncerState* _currentState = nullptr;
};

} // namespace vg
