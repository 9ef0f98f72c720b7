#pragma once

#include "battle/enemies/looks/StatusDisplay.h"
#include "combat/components/Damage.h"

#include <string_view>

namespace vg {

struct Sprite;

/// The looks of an ordinary enemy: it pops up, walks, attacks, suffers, and goes in a puff. It turns its own few
/// pictures when its view asks, so that a crowd adds nothing to the scene's update lists.
class EnemyVisualStateView final : public IDamageView {
public:
    /// The pictures are "enemies/<kind>_0" to "_2", and "_attack" for a kind that has one.
    EnemyVisualStateView(Node& view, std::string_view kind);
    virtual ~EnemyVisualStateView() = default;

    void Reset();
    /// Has the pictures rasterised while the battle loads, for a body drawn `height` world units tall.
    void Foresee(float height) const;
    void UpdateVisualState(const World& world, Entity enemy, float deltaTime);
    /// The update of a living enemy, but for showing and hiding its icons (`ShowIcons`): it touches only this view's
    /// own sprites and poses.
    void FollowAlive(const World& world, Entity enemy, float deltaTime);
    [[nodiscard]] bool HasIconsToShow() const { return _status.HasIconsToShow(); }
    void ShowIcons() { _status.ShowIcons(); }
    void OnDamage(const DamageContext& damage) override { _status.OnDamage(damage); }

    /// Frozen or shocked.
    [[nodiscard]] bool IsHeldStill() const;
    /// Of the picture at scale 1, in world units.
    [[nodiscard]] float PictureHeight() const;
    /// How long its death is shown: "data-death-time".
    [[nodiscard]] float DeathTime() const { return _deathTime; }

private:
    void Appear(float deltaTime);
    void Animate(const World& world, Entity enemy, float deltaTime);
    void ShowDeath();
    [[nodiscard]] bool IsAttacking(const World& world, Entity enemy) const;

    Node& _alive;
    Node& _deathEffect;
    SpriteRenderer& _body;
    StatusDisplay _status;
    std::array<const Sprite*, 4> _walkCycle;
    const Sprite* _attackPose;
    float _walkFrameRate;
    float _appearTime;
    float _shotWarningTime;
    float _deathTime;

    float _age = 0;
    float _walkFrame = 0;
};

} // namespace vg
