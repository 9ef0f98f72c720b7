#include "battle/enemies/bosses/bouncer/BouncerWormView.h"

#include "base/math/Random.h"
#include "battle/context/GameplayServices.h"
#include "battle/context/IPlayableAreaService.h"

namespace vg {
namespace {

constexpr Vec2 CardinalDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
/// It turns no way in which it has less room than this.
constexpr float RoomToCrawl = 1;
/// A hero as near as this isn't noticed, and a dash as near as this to its end is over.
constexpr float CloseBy = 0.5f;
/// A move that the arena's edge cut shorter than this went as it would have.
constexpr float EdgeSlack = 0.01f;

} // namespace

void BouncerWormView::Initialize() {
    Boss::Initialize();
    Set(BouncerWormComponent{.currentDirection = {1, 0}, .currentSpeed = _config.walkSpeed});
    _isAbout = false;
}

void BouncerWormView::OnDamage(const DamageContext& damage) {
    FlashHit(damage);
    // A worm flinches at every hit while it crawls or dashes, and at none as it comes or goes.
    if (_isAbout) SquashHit();
}

Task<> BouncerWormView::Fight() {
    // A worm turns only with its own moves: it rises facing the side it faced before.
    Face({});
    AcquireColliderLock(ColliderLockType::Spawning);
    co_await PlayThrough("Bouncer_Minion_Spawn");
    ReleaseColliderLock(ColliderLockType::Spawning);
    _isAbout = true;
    for (;;) co_await Run(co_await Crawl());
}

Task<> BouncerWormView::Die() {
    _isAbout = false;
    Motion().currentSpeed = 0;
    Motion().isRunning = false;
    Play("Bouncer_Minion_Death");
    return Wait(_config.deathDuration);
}

Task<Vec2> BouncerWormView::Crawl() {
    TurnAtRandom();
    Motion().currentDirection = _crawlDirection;
    Motion().isRunning = false;
    Motion().currentSpeed = _config.walkSpeed;
    Play("Bouncer_Minion_Walk");
    // It looks out for the hero only once it has crawled a while.
    for (float looking = 0;;) {
        const float deltaTime = co_await Tick();
        _directionTimer += deltaTime;
        Motion().walkDirectionTimer = _directionTimer;
        if (_directionTimer >= _config.directionChangeInterval) TurnAtRandom();
        Motion().currentDirection = _crawlDirection;
        Accelerate(_config.walkSpeed, deltaTime);
        if (MoveWithBounds(deltaTime)) TurnAtRandom();
        Face(_crawlDirection);
        looking += deltaTime;
        if (looking >= _config.directionChangeInterval && IsHeroLinedUp()) co_return RunDirection();
    }
}

Task<> BouncerWormView::Run(Vec2 direction) {
    const Vec2 target = Bounds().ClosestPoint(Position() + Normalized(direction) * _config.runDistance);
    Motion().isRunning = true;
    Motion().currentDirection = direction;
    Face(direction);
    Play("Bouncer_Minion_Charge");
    for (;;) {
        const float deltaTime = co_await Tick();
        if (Distance(Position(), target) <= CloseBy) break;
        Accelerate(_config.runSpeed, deltaTime);
        Vec2& heading = Motion().currentDirection;
        heading += (Normalized(target - Position()) - heading) * Clamp01(_config.speedLerpRate * 0.5f * deltaTime);
        if (MoveWithBounds(deltaTime)) break;
    }
    Motion().isRunning = false;
}

void BouncerWormView::Accelerate(float goalSpeed, float deltaTime) {
    float& speed = Motion().currentSpeed;
    speed += (goalSpeed - speed) * Clamp01(_config.speedLerpRate * deltaTime);
}

bool BouncerWormView::MoveWithBounds(float deltaTime) {
    const BouncerWormComponent& motion = Motion();
    const Vec2 wanted = Position() + Normalized(motion.currentDirection) * (motion.currentSpeed * deltaTime);
    const Vec2 allowed = Bounds().ClosestPoint(wanted);
    SetPosition(allowed);
    return Distance(allowed, wanted) > EdgeSlack;
}

// It turns back only when it is boxed in.
void BouncerWormView::TurnAtRandom() {
    const Rect arena = Arena();
    const float room = _config.boundaryBuffer + RoomToCrawl;
    const Vec2 at = Position();
    std::vector<Vec2> open;
    for (const Vec2& direction : CardinalDirections) {
        const bool isWalled =
            (direction.x < 0 && at.x <= arena.min.x + room) || (direction.x > 0 && at.x >= arena.max.x - room) ||
            (direction.y < 0 && at.y <= arena.min.y + room) || (direction.y > 0 && at.y >= arena.max.y - room);
        if (direction != -_crawlDirection && !isWalled) open.push_back(direction);
    }
    _crawlDirection = open.empty() ? -_crawlDirection : _random.Pick(open);
    _directionTimer = 0;
}

bool BouncerWormView::IsHeroLinedUp() const {
    const Vec2 offset = HeroPosition() - Position();
    const Vec2 apart{std::abs(offset.x), std::abs(offset.y)};
    const auto isNoticed = [&](float along, float across) {
        return along > CloseBy && along < _config.playerDetectionRange && across < _config.playerAlignmentTolerance;
    };
    return isNoticed(apart.y, apart.x) || isNoticed(apart.x, apart.y);
}

Vec2 BouncerWormView::RunDirection() const {
    const Vec2 offset = HeroPosition() - Position();
    const Vec2 right{1, 0}, left{-1, 0}, up{0, 1}, down{0, -1};
    if (std::abs(offset.y) < _config.playerAlignmentTolerance) return offset.x > 0 ? right : left;
    if (std::abs(offset.x) < _config.playerAlignmentTolerance) return offset.y > 0 ? up : down;
    const Vec2 toHero = Normalized(offset);
    if (std::abs(toHero.x) > std::abs(toHero.y)) return toHero.x > 0 ? right : left;
    return toHero.y > 0 ? up : down;
}

Rect BouncerWormView::Arena() const {
    const IPlayableAreaService* area = _config.usePlayableAreaService ? GameplayServices::PlayableArea() : nullptr;
    return area ? area->GetCurrentAreaBounds()
                : Rect::FromCenter({}, {_config.rectangleWidth, _config.rectangleHeight});
}

} // namespace vg
