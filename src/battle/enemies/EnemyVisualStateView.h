#pragma once

#include "base/Lifetime.h"
#include "battle/enemies/EnemyVisualStates.h"
#include "battle/enemies/looks/StatusDisplay.h"
#include "combat/components/Damage.h"
#include "combat/views/PoolableFx.h"

#include <string_view>

namespace vg {

struct FacingComponent;
class IViewSpawner;
struct Sprite;

/// The puff in which an ordinary enemy goes, taken from a pool of their own when it dies. It keeps to its enemy, even
/// in a frame whose systems don't run, until the enemy gives it back.
class EnemyPoof final : public PoolableFx {
public:
    explicit EnemyPoof(Node& node);

    /// Lies on `enemy`, at its size, from now on: a golden enemy goes in a golden puff.
    void Follow(const Node& enemy, bool isGolden);

private:
    void OnLateUpdate() override;
    void StopFx() override { _enemy = nullptr; }

    Handle<const Node> _enemy;
    SpriteRenderer& _puff;
};

/// The looks of an ordinary enemy: it pops up, walks, attacks, suffers, and goes in a puff, each in a state of its own.
/// It turns its own few pictures when its view asks, so that a crowd adds nothing to the scene's update lists.
class EnemyVisualStateView final : public IDamageView {
public:
    /// The pool of the puffs that dying enemies take, each placed on its enemy while that lies dead.
    static constexpr std::string_view PoofId = "enemy_poof";

    /// The pictures are "enemies/<kind>_0" to "_2", and "_attack" for a kind that has one.
    EnemyVisualStateView(Node& view, std::string_view kind);
    virtual ~EnemyVisualStateView() = default;

    /// Back to idle, as new.
    void Reset();
    /// The enemy is gone: its puff goes back with it.
    void LetGoOfPoof();
    /// Has the pictures rasterised while the battle loads, for a body drawn `height` world units tall.
    void Foresee(float height) const;
    /// The enemy walks the way that `facing` points.
    void UpdateVisualState(const Holdings& enemy, const FacingComponent& facing, float deltaTime);
    /// The update of a living enemy, but for showing and hiding its icons (`ShowIcons`): it touches only this view's
    /// own sprites and poses.
    void FollowAlive(const Holdings& enemy, const FacingComponent& facing, float deltaTime);
    [[nodiscard]] bool HasIconsToShow() const { return _status.HasIconsToShow(); }
    void ShowIcons() { _status.ShowIcons(); }
    void PrefetchIcons() const { _status.PrefetchIcons(); }
    /// Kept as the last hit, and handed to the present state.
    void OnDamage(const DamageContext& damage) override;
    /// Leaves the present state for `next`, unless that is the present one.
    void TransitionTo(IEnemyVisualState& next);
    [[nodiscard]] const IEnemyVisualState& CurrentState() const { return *_currentState; }

    // The states, one of each for all of its lives.
    [[nodiscard]] EnemyIdleState& Idle() { return _idle; }
    [[nodiscard]] WalkState& Walking() { return _walk; }
    [[nodiscard]] AttackState& Attacking() { return _attack; }
    [[nodiscard]] DamageState& Suffering() { return _damage; }
    [[nodiscard]] DeathState& Dying() { return _death; }

    // What the states see of the enemy in this frame's update.
    [[nodiscard]] bool IsDead() const;
    /// In the attack's pose, for a kind that has one.
    [[nodiscard]] bool IsAttacking() const;
    /// Shows the colour of what ails it.
    [[nodiscard]] bool ShowsAnAilment() const { return Strongest() < EnemyStatus::Slow; }
    /// Nothing ails it that its looks answer: a link and the chill of frozen ground show only their icons, and only a
    /// timed slow holds the looks in their suffering.
    [[nodiscard]] bool IsUntouched() const;
    [[nodiscard]] bool IsFrozen() const { return Strongest() == EnemyStatus::Freeze; }
    [[nodiscard]] const DamageContext& CachedDamageContext() const { return _cachedDamageContext; }
    /// A hit is being handed to the states now, rather than an ailment having come without one.
    [[nodiscard]] bool IsTakingHit() const { return _isTakingHit; }

    // What the states do with the looks.
    /// Pictures and icons as new, the puff let go.
    void Restart();
    /// The walk's pace: a burst of speed quickens it by its multiplier.
    void UpdateWalkSpeed();
    void WalkNormal() { _walkPace = 1; }
    void WalkFast(float multiplier) { _walkPace = multiplier; }
    /// The next picture of the walk cycle.
    void AdvanceWalk();
    void HoldAttackPose();
    /// Holds the picture that shows, walk or attack, until `ResumeAnimation`.
    void PauseAnimation();
    void ResumeAnimation();
    /// To the side that the enemy heads; straight up or down keeps the present side.
    void UpdateFacing();
    /// The flash of a hit and, for an ordinary one, the squash.
    void ShowHit(const DamageContext& damage) { _status.OnDamage(damage); }
    /// Hides the living enemy and lays its puff on it: a golden one's is golden.
    void EnableDeathVisuals();
    [[nodiscard]] bool IsGolden() const;

    /// What colours it now.
    [[nodiscard]] EnemyStatus Strongest() const { return _status.Strongest(); }
    /// Frozen or shocked.
    [[nodiscard]] bool IsHeldStill() const;
    /// Of the picture at scale 1, in world units.
    [[nodiscard]] float PictureHeight() const;
    /// How long its death is shown: "data-death-time".
    [[nodiscard]] float DeathTime() const { return _deathTime; }

private:
    /// The pop-up and what ails it, then the states, as many as it goes through in this one frame.
    void Advance(const Holdings& enemy, const FacingComponent& facing, float deltaTime);
    void Appear(float deltaTime);
    /// Hands the body a picture or a side only when it changes: the view knows what it showed last without a look at
    /// the body, which lies elsewhere in memory.
    void Show(const Sprite* picture);
    void Face(bool right);

    // What a living enemy's every update reads comes first, in as few lines of memory as it takes.
    SpriteRenderer& _body;
    std::array<const Sprite*, 4> _walkCycle;
    const Sprite* _attackPose;
    const Sprite* _shown = nullptr;
    float _walkFrameRate;
    float _appearTime;
    float _shotWarningTime;
    float _age = 0;
    float _walkFrame = 0;
    float _walkPace = 1;
    bool _isAnimationPaused = false;
    bool _facesRight = false;
    Node& _alive;
    StatusDisplay _status;
    IEnemyVisualState* _currentState;
    /// This frame's, for the states while it updates.
    const Holdings* _enemy = nullptr;
    const FacingComponent* _facing = nullptr;
    float _deltaTime = 0;

    EnemyIdleState _idle;
    WalkState _walk;
    AttackState _attack;
    DamageState _damage;
    DeathState _death;
    DamageContext _cachedDamageContext;
    bool _isTakingHit = false;

    float _deathTime;
    Node& _view;
    IViewSpawner& _views;
    /// Its puff while it lies dead, and the puff's node, which ends with the battle's pools.
    EnemyPoof* _poof = nullptr;
    Handle<Node> _poofNode;
};

} // namespace vg
