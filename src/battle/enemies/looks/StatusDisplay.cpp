#include "battle/enemies/looks/StatusDisplay.h"

#include "battle/enemies/looks/EnemyLookConfig.h"
#include "combat/components/DamageContext.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/World.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float BurnEffectDuration = 0.2f;

constexpr std::size_t IndexOf(EnemyStatus status) { return static_cast<std::size_t>(status); }

bool IsSlowed(const World& world, Entity enemy) {
    const auto* slow = world.Find<SlowEffectComponent>(enemy);
    const auto* chill = world.Find<PermafrostSlowComponent>(enemy);
    return (slow && slow->remainingDuration > 0) || (chill && chill->slowFraction > 0);
}

Color ColorOf(EnemyStatus status, const StatusLookConfig& config) {
    switch (status) {
    case EnemyStatus::Freeze: return config.freeze;
    case EnemyStatus::Shock: return config.shock;
    case EnemyStatus::Burn: return config.burn;
    case EnemyStatus::Hit: return config.hit;
    case EnemyStatus::Poison: return config.poison;
    default: return Colors::White.WithAlpha(0);
    }
}

} // namespace

bool IsFrozenSolid(const World& world, Entity enemy) {
    const auto* freezing = world.Find<FreezingComponent>(enemy);
    return freezing && freezing->timeRemaining > 0;
}

bool IsStunnedByShock(const World& world, Entity enemy) {
    const auto* shocking = world.Find<ShockingComponent>(enemy);
    return shocking && shocking->timeRemaining > 0;
}

StatusDisplay::StatusDisplay(Node& view, const StatusLookConfig& config)
    : _config(config),
      _squashed(view.Find("damageTransform")),
      _renderers(_squashed.GetAllInChildren<SpriteRenderer>()),
      _icons{&view.Find("freezeVfx"), &view.Find("shockVfx"), &view.Find("burnVfx"), nullptr,
             &view.Find("poisonVfx"), &view.Find("slowVfx"),  &view.Find("linkIcon")} {}

void StatusDisplay::Reset() {
    _hitEffectTimer = _burnEffectTimer = 0;
    _sinceSquash = _config.squashCooldown;
    _isSquashing = _areIconsSuppressed = false;
    _squashed.SetScale(1);
    _wantedIcons = {};
    ShowIcons();
    Paint(EnemyStatus::None, false);
}

void StatusDisplay::OnDamage(const DamageContext& damage) {
    if (damage.isBurning) _burnEffectTimer = BurnEffectDuration;
    if (damage.isBurning || damage.isPoisoned) return;

    _hitEffectTimer = _config.hitEffectDuration;
    if (_sinceSquash < _config.squashCooldown) return;
    _sinceSquash = 0;
    _isSquashing = true;
}

void StatusDisplay::Follow(const World& world, Entity entity, float deltaTime) {
    Statuses statuses = Read(world, entity);
    const auto strongest = static_cast<EnemyStatus>(std::ranges::find(statuses, true) - statuses.begin());
    const bool isGolden = world.Has<GoldenEnemyTagComponent>(entity);
    if (strongest != _strongest || isGolden != _isGolden) Paint(strongest, isGolden);

    // The glow comes with each tick of a burn, but the flames stay between them.
    statuses[IndexOf(EnemyStatus::Burn)] |= world.Has<BurningComponent>(entity);
    _wantedIcons = _areIconsSuppressed || world.Has<IsDeadTagComponent>(entity) ? Statuses{} : statuses;

    _hitEffectTimer -= deltaTime;
    _burnEffectTimer -= deltaTime;
    AdvanceSquash(deltaTime);
}

StatusDisplay::Statuses StatusDisplay::Read(const World& world, Entity entity) const {
    const bool isAlive = !world.Has<IsDeadTagComponent>(entity);
    return {isAlive && IsFrozenSolid(world, entity),
            isAlive && IsStunnedByShock(world, entity),
            _burnEffectTimer > 0,
            _hitEffectTimer > 0,
            isAlive && world.Has<PoisonComponent>(entity),
            IsSlowed(world, entity),
            world.Has<LinkedComponent>(entity)};
}

void StatusDisplay::ShowIcons() { Show(_wantedIcons); }

void StatusDisplay::Show(const Statuses& icons) {
    if (icons == _shownIcons) return;
    _shownIcons = icons;
    for (std::size_t status = 0; status < StatusCount; ++status)
        if (_icons[status]) _icons[status]->SetActive(icons[status]);
}

void StatusDisplay::Paint(EnemyStatus status, bool isGolden) {
    _strongest = status;
    _isGolden = isGolden;
    const Color color = ColorOf(status, _config);
    const Material material = isGolden                     ? Material::Gold(color)
                              : status == EnemyStatus::Hit ? Material::Flash(color)
                                                           : Material::Tint(color);
    for (SpriteRenderer* renderer : _renderers) renderer->SetMaterial(material);
}

void StatusDisplay::AdvanceSquash(float deltaTime) {
    _sinceSquash += deltaTime;
    if (!_isSquashing) return;

    // Tall, wide and back, each in a sixth of the duration.
    const DamageAnimConfigSo& squash = _config.squash;
    const Vec2 poses[] = {
        {1, 1}, {squash.squeezeTarget, squash.stretchTarget}, {squash.stretchTarget, squash.squeezeTarget}, {1, 1}};
    const float phases = InverseLerp(0, squash.duration / 2, _sinceSquash) * 3;
    const int phase = std::min(FloorToInt(phases), 2);
    const float progress = ApplyEase(squash.ease, phases - static_cast<float>(phase));
    _squashed.SetScale(LerpUnclamped(poses[phase], poses[phase + 1], progress));
    _isSquashing = _sinceSquash < squash.duration / 2;
}

} // namespace vg
