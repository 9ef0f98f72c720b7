#pragma once

#include "base/math/Color.h"
#include "combat/components/HeroSkills.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "pvp/components/Fighters.h"

#include <array>

namespace vg {

class BodyGunMovement;
class MuzzleContainer;
class PlayerHealthView;
class SpriteRenderer;
class World;
struct BulletFiredEvent;

/// The look of one fighter over the match: its pop-in at each round's start, its walk and aim, its health bar and its
/// bounce, its colours while hit, burning, frozen, shocked or poisoned, the chain over it while it is linked to its
/// side, its blaze cones, its fall and its getting up.
/// It only reads the match. Flashes and the bounce run on the match's time, so they stand still in a pause.
class Pvp_FighterView final : public Behaviour {
public:
    static constexpr float HitFlashSeconds = 0.1f;
    static constexpr float BurnFlashSeconds = 0.2f;
    /// How long the guns take to show once the hero has dropped in.
    static constexpr float GunRevealFadeSeconds = 0.3f;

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
    void ShowStatus();
    void Bounce();
    [[nodiscard]] Color StatusTint();
    void OnBulletFired(const BulletFiredEvent& shot);
    Task<> PlayDeath();
    Task<> PlayRevival(RevivalSource source);
    Task<> ShowRevivalLight(Handle<Node> light);

    World& _world;
    Entity _entity;
    BodyGunMovement& _rig;
    PlayerHealthView* _healthBar = nullptr;
    std::array<MuzzleContainer*, 2> _muzzles{};
    std::size_t _nextHand = 0;
    Vec2 _restingScale{1, 1};
    std::array<Node*, 3> _guns{}; ///< The single gun and the two of a pair.
    /// Every gun picture the rig holds, held or not, and whether it was drawn before the pop-in hid it.
    std::vector<std::pair<SpriteRenderer*, bool>> _gunRendererWasEnabled;
    bool _deathStarted = false;
    bool _deathCompleted = false;
    int _lastRevivalCount = 0;
    int _lastHitCount = 0;
    float _flashLeft = 0;
    int _lastBurns = 0; ///< The burn's applications as last seen.
    float _burnFlashLeft = 0;
    std::vector<std::pair<SpriteRenderer*, Color>> _bodySprites; ///< With their own colours.
    Color _appliedTint{1, 1, 1, 1};
    bool _isAnimationPaused = false;
    float _lastHealth = 1;
    Vec2 _barRest;
    Tween _bounce;
    Node& _freezeVfx = Find("statusRig/freezeVfx");
    Node& _shockVfx = Find("statusRig/shockVfx");
    Node& _burnVfx = Find("statusRig/burnVfx");
    Node& _poisonVfx = Find("statusRig/poisonVfx");
    Node& _slowVfx = Find("statusRig/slowVfx");
    Node& _linkIcon = Find("linkBadge");
};

} // namespace vg
