#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace vg {

class BodyGunMovement;
class MuzzleContainer;
class PlayerHealthView;
class World;
struct BulletFiredEvent;

/// The look of one fighter over the match: its pop-in at each round's start, its walk and aim, its health bar, its
/// flash when hit, its fall and its getting up. It only reads the match.
class Pvp_FighterView final : public Behaviour {
public:
    static constexpr float HitFlashSeconds = 0.1f;

    Pvp_FighterView(Node& node, World& world, Entity entity, BodyGunMovement& rig);

    /// Hidden until its pop-in.
    void PrepareSpawn();
    /// On real time, for the match stands still meanwhile.
    Task<> PlaySpawnAsync(float delay, float duration);
    /// While the fighter is dead and its fall has not finished, a round can't end.
    [[nodiscard]] bool IsDeathPresentationPending() const;

private:
    void OnUpdate() override;
    void ShowHealth();
    void ShowHitFlash();
    void OnBulletFired(const BulletFiredEvent& shot);
    Task<> PlayDeath();
    Task<> PlayRevival();

    World& _world;
    Entity _entity;
    BodyGunMovement& _rig;
    PlayerHealthView* _healthBar = nullptr;
    std::array<MuzzleContainer*, 2> _muzzles{};
    std::size_t _nextHand = 0;
    Vec2 _restingScale{1, 1};
    bool _deathStarted = false;
    bool _deathCompleted = false;
    int _lastRevivalCount = 0;
    int _lastHitCount = 0;
    float _flashLeft = 0;
};

} // namespace vg
