/*
 * Turns the components of an enemy, and two glow timers kept here, into one colour on its sprites,
 * a set of icons and a squash of its body. Damage only starts timers; the next `Follow` reads the
 * statuses in the order of the enum, repaints if the strongest has changed, notes which icons are
 * wanted and then runs the timers down. `ShowIcons` is the second half of an update: it brings the
 * icon nodes in line with what `Follow` noted, so it has to come after it.
 */
#include "battle/enemies/looks/StatusDisplay.h"

#include "battle/enemies/looks/EnemyLookConfig.h"
#include "combat/components/DamageContext.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/World.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float BurnEffectDuration = 0.2f;

// The order of the enum is also the order of the arrays. `None` equals `StatusCount`, one past the
// end, so it must not be used as an index.
constexpr std::size_t IndexOf(EnemyStatus status) { return static_cast<std::size_t>(status); }

// Either source is enough. Having the component is not: one whose time or fraction is down to 0 no
// longer counts.
bool IsSlowed(const Holdings& enemy) {
    const auto* slow = enemy.Find<SlowEffectComponent>();
    const auto* chill = enemy.Find<PermafrostSlowComponent>();
    return (slow && slow->remainingDuration > 0) || (chill && chill->slowFraction > 0);
}

bool IsFrozenSolid(const Holdings& enemy) {
    const auto* freezing = enemy.Find<FreezingComponent>();
    return freezing && freezing->timeRemaining > 0;
}

bool IsStunnedByShock(const Holdings& enemy) {
    const auto* shocking = enemy.Find<ShockingComponent>();
    return shocking && shocking->timeRemaining > 0;
}

// `Slow`, `Linked` and `None` have no colour of their own and get a white of strength 0.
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

bool IsFrozenSolid(const World& world, Entity enemy) { return IsFrozenSolid(world.HoldingsOf(enemy)); }

bool IsStunnedByShock(const World& world, Entity enemy) { return IsStunnedByShock(world.HoldingsOf(enemy)); }

StatusDisplay::StatusDisplay(Node& view, const StatusLookConfig& config, Icons icons, Glows glows)
    : _iconRule(icons),
      _glowRule(glows),
      _config(config),
      _squashed(view.Find("damageTransform")),
      _renderers(_squashed.GetAllInChildren<SpriteRenderer>()),
      _icons{&view.Find("freezeVfx"), &view.Find("shockVfx"), &view.Find("burnVfx"), nullptr,
             &view.Find("poisonVfx"), &view.Find("slowVfx"),  &view.Find("linkIcon")} {}

void StatusDisplay::Reset() {
    _hitEffectTimer = _burnEffectTimer = 0;
    // Starts with the cooldown already served, so the first hit after a reset squashes at once.
    _sinceSquash = _config.squashCooldown;
    _isSquashing = _isLinkIconSuppressed = false;
    // `AdvanceSquash` leaves the scale alone once no squash is running, so one cut short here has
    // to be undone by hand.
    _squashed.SetScale(1);
    _wantedIcons = {};
    ShowIcons();
    Paint(EnemyStatus::None, false);
}

void StatusDisplay::OnDamage(const DamageContext& damage) {
    Flash(damage);
    if (!damage.isBurning && !damage.isPoisoned) Squash();
}

// A burn's tick starts only the burn glow. A poison tick starts none, since the poison colour
// comes from the component for as long as the enemy has it.
void StatusDisplay::Flash(const DamageContext& damage) {
    if (damage.isBurning) _burnEffectTimer = BurnEffectDuration;
    if (damage.isBurning || damage.isPoisoned) return;
    _hitEffectTimer = _config.hitEffectDuration;
}

void StatusDisplay::Squash() {
    // `_sinceSquash` is both the cooldown's clock and the position within the squash, so a refused
    // hit must leave it as it is.
    if (_sinceSquash < _config.squashCooldown) return;
    _sinceSquash = 0;
    _isSquashing = true;
}

void StatusDisplay::Update(const World& world, Entity entity, float deltaTime) {
    Follow(world.HoldingsOf(entity), deltaTime);
    ShowIcons();
}

// What the entity has is read once, and only the statuses that it has are looked into.
void StatusDisplay::Follow(const Holdings& entity, float deltaTime) {
    Statuses statuses = Read(entity);
    // The index of the first status that holds is its enum value: with poison and slow both set it
    // is 4, `Poison`. If none holds, the search ends at `StatusCount`, which is `None`.
    const auto strongest = static_cast<EnemyStatus>(std::ranges::find(statuses, true) - statuses.begin());
    const bool isGolden = entity.Has<GoldenEnemyTagComponent>();
    if (strongest != _strongest || isGolden != _isGolden) Paint(strongest, isGolden);

    // Here a hit or a slow as the strongest leaves no element icon at all, and the link is carried
    // over whatever the strongest is.
    if (_iconRule == Icons::StrongestAlone) {
        Statuses icons{};
        if (strongest == EnemyStatus::Freeze || strongest == EnemyStatus::Shock || strongest == EnemyStatus::Burn ||
            strongest == EnemyStatus::Poison)
            icons[IndexOf(strongest)] = true;
        icons[IndexOf(EnemyStatus::Linked)] = statuses[IndexOf(EnemyStatus::Linked)];
        statuses = icons;
    }
    // What ails a body stays on it while it leaps and while it dies; only the link goes with its life.
    if (_isLinkIconSuppressed || entity.Has<IsDeadTagComponent>()) statuses[IndexOf(EnemyStatus::Linked)] = false;
    _wantedIcons = statuses;

    // The timers run down after they were read, so a glow shows for at least one update even if
    // the frame is longer than the glow. Under `WearOffWhileShown`, a hit of 0.05 s on a frozen
    // body keeps its 0.05 s until the ice no longer gives the colour. Below zero a timer counts as
    // over, and `Flash` sets it afresh rather than adding to it.
    if (_glowRule == Glows::WearOffTogether || strongest == EnemyStatus::Hit) _hitEffectTimer -= deltaTime;
    if (_glowRule == Glows::WearOffTogether || strongest == EnemyStatus::Burn) _burnEffectTimer -= deltaTime;
    AdvanceSquash(deltaTime);
}

StatusDisplay::Statuses StatusDisplay::Read(const Holdings& entity) const {
    // Filled by position, so these must stay in the order of `EnemyStatus`.
    return {IsFrozenSolid(entity),         IsStunnedByShock(entity), _burnEffectTimer > 0,         _hitEffectTimer > 0,
            entity.Has<PoisonComponent>(), IsSlowed(entity),         entity.Has<LinkedComponent>()};
}

void StatusDisplay::ShowIcons() { Show(_wantedIcons); }

void StatusDisplay::PrefetchIcons() const {
    for (std::size_t status = 0; status < StatusCount; ++status)
        if (_icons[status] && _wantedIcons[status] != _shownIcons[status]) {
            _icons[status]->PrefetchPose();
            _icons[status]->PrefetchStamps();
        }
}

// Each icon is a node of its own elsewhere in memory: only those that come or go are touched.
void StatusDisplay::Show(const Statuses& icons) {
    if (icons == _shownIcons) return;
    for (std::size_t status = 0; status < StatusCount; ++status)
        if (_icons[status] && icons[status] != _shownIcons[status]) _icons[status]->SetActive(icons[status]);
    // Copies the flag of `Hit` too, though it has no icon node; otherwise `HasIconsToShow` would
    // stay true after a hit.
    _shownIcons = icons;
}

void StatusDisplay::Paint(EnemyStatus status, bool isGolden) {
    _strongest = status;
    _isGolden = isGolden;
    const Color color = ColorOf(status, _config);
    // Gold outranks the flash: a golden body that is hit stays gold and only passes the hit's
    // colour to that material.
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
    // The whole squash takes half the configured duration, split into three phases. With a
    // duration of 0.6 it lasts 0.3 s; at 0.15 s `phases` is 1.5, halfway from the tall pose to the
    // wide one.
    const float phases = InverseLerp(0, squash.duration / 2, _sinceSquash) * 3;
    // At the very end `phases` is 3, and `poses[phase + 1]` would lie past the array. Held at 2,
    // the progress becomes 1 and the body lands on its normal scale.
    const int phase = std::min(FloorToInt(phases), 2);
    const float progress = ApplyEase(squash.ease, phases - static_cast<float>(phase));
    _squashed.SetScale(LerpUnclamped(poses[phase], poses[phase + 1], progress));
    _isSquashing = _sinceSquash < squash.duration / 2;
}

} // namespace vg
