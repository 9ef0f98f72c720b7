#include "battle/enemies/bosses/bouncer/BouncerBossView.h"

#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view SpawnClip = "Bouncer_Spawn";
constexpr float HurtFaceSeconds = 0.2f;
/// How fast heading and speed come back to the cruise, for each second.
constexpr float TurnRate = 0.5f;
constexpr float SpeedRate = 2;
/// A child is thrown off at this multiple of its cruising speed.
constexpr float ThrowBoost = 1.4f;

float Compounded(float factor, int generation) { return std::pow(factor, static_cast<float>(generation)); }

/// The diagonal nearest to the heading; of two as near, the first counter-clockwise from up and right.
Vec2 FindClosestDiagonal(Vec2 heading) {
    constexpr float Half = 0.70710677f;
    constexpr Vec2 Diagonals[] = {{Half, Half}, {-Half, Half}, {-Half, -Half}, {Half, -Half}};
    return *std::ranges::max_element(Diagonals, std::less{},
                                     [heading](Vec2 diagonal) { return Dot(diagonal, heading); });
}

} // namespace

void BouncerBossView::Initialize() {
    Boss::Initialize();
    Set(BouncerBossComponent{.direction = {1, 0},
                             .maxSplits = _config.maxSplits,
                             .childCount = _config.childCount,
                             .healthScaleFactor = _config.healthScaleFactor});
    _velocity = {};
    _hurtTimeLeft = 0;
    _isFlying = false;
    ShowHurtFace(false);
}

void BouncerBossView::OnDamage(const DamageContext& damage) {
    FlashHit(damage);
    // Only a blob in flight flinches, at every hit, burns and poison too.
    if (!_isFlying) return;
    SquashHit();
    _hurtTimeLeft = HurtFaceSeconds;
}

Task<> BouncerBossView::Fight() {
    ShowGeneration();
    co_await AwaitEntrance();
    AcquireColliderLock(ColliderLockType::Spawning);
    Play(SpawnClip);
    co_await Wait(ClipLength(SpawnClip) / 2);
    ReleaseColliderLock(ColliderLockType::Spawning);

    Play("Bouncer_idle");
    _velocity = Get<BouncerBossComponent>().direction * CruisingSpeed();
    _isFlying = true;
    for (;;) {
        const float deltaTime = co_await Tick();
        ShowHurtFace(_hurtTimeLeft > 0);
        _hurtTimeLeft -= deltaTime;
        Steer(deltaTime);
        Fly(deltaTime);
    }
}

Task<> BouncerBossView::Die() {
    _isFlying = false;
    ShowHurtFace(true);
    Play("Bouncer_Split");
    // Halfway through its death on the one clock it splits, or leaves its worm.
    bool hasSplit = false;
    co_await During(_config.deathDuration, [&](Moment now) {
        if (hasSplit || now.elapsed < _config.deathDuration / 2) return;
        hasSplit = true;
        if (Generation() < _config.maxSplits)
            SpawnChildBouncers();
        else
            SpawnBouncerWorm();
    });
}

void BouncerBossView::ShowGeneration() {
    const int lastPicture = GetNode().Source()->Int("data-last-picture");
    GetNode().SetScale(_config.initialScale * Compounded(_config.sizeScaleFactor, Generation()));
    Find<SpriteRenderer>("torso").SetSprite(
        fmt::format("bosses/boss_bouncer/jelly_{}", std::min(Generation(), lastPicture)));
    Find("crown").SetActive(Generation() == 0);
}

void BouncerBossView::ShowHurtFace(bool isHurt) {
    _face.SetActive(!isHurt);
    _hurtFace.SetActive(isHurt);
}

void BouncerBossView::Steer(float deltaTime) {
    const Vec2 heading = Normalized(_velocity);
    _velocity = Normalized(Lerp(heading, FindClosestDiagonal(heading), TurnRate * deltaTime)) *
                Lerp(Length(_velocity), CruisingSpeed(), SpeedRate * deltaTime);
    if (const auto& knockback = Get<KnockbackComponent>(); knockback.isKnocking)
        _velocity += knockback.force * knockback.multiplier;
    Face(_velocity);
}

// Whatever the arena's shape, the way back into it is the wall's normal.
void BouncerBossView::Fly(float deltaTime) {
    const Vec2 wanted = Position() + _velocity * deltaTime;
    const Vec2 allowed = Area().ClampPosition(wanted, Radius());
    const Vec2 normal = Normalized(allowed - wanted);
    if (Dot(_velocity, normal) < 0) _velocity = Reflect(_velocity, normal);
    SetPosition(allowed);
}

void BouncerBossView::SpawnChildBouncers() {
    // A blob splits into two, four or eight; a count that it can't lay out evenly on the eight ways gives none.
    const int count = _config.childCount;
    if (count != 2 && count != 4 && count != 8) return;
    const int generation = Generation() + 1;
    const auto parentHealth = static_cast<double>(Get<InitialHealthComponent>().maxHealth);
    const auto health =
        SaturatingCast<std::int64_t>(std::ceil(parentHealth * static_cast<double>(_config.healthScaleFactor)));
    const Rect room =
        Area().GetCurrentAreaBounds().Expanded(-_config.bounceRadius * Compounded(_config.sizeScaleFactor, generation));

    // Twins part sideways; more than two go all round, the first straight on.
    const Vec2 heading = Normalized(_velocity);
    for (const Vec2& direction : RingDirections(count == 2 ? Perpendicular(heading) : heading, count)) {
        SpawnEnemyRequest child{.enemyId = Get<EnemyTagComponent>().enemyTag,
                                .position = room.ClosestPoint(Position() + direction * _config.childSpawnOffset),
                                .hpMultiplier = 0,
                                .metadata = PieceMetadata()};
        child.metadata.bouncerMetaData = {
            .healthAmount = health, .direction = direction * ThrowBoost, .generation = generation};
        _world.Publish(std::move(child));
    }
}

void BouncerBossView::SpawnBouncerWorm() {
    SpawnEnemyRequest worm{
        .enemyId = "enemy_bouncer_minion", .position = Position() + Vec2{0, -1}, .metadata = PieceMetadata()};
    worm.metadata.bouncerMetaData = {.healthAmount = Get<InitialHealthComponent>().maxHealth,
                                     .damageAmount = ContactDamage()};
    _world.Publish(std::move(worm));
}

float BouncerBossView::CruisingSpeed() const {
    return _config.speed * Compounded(_config.speedScaleFactor, Generation());
}

} // namespace vg
