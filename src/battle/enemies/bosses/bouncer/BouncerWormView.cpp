#include "battle/enemies/bosses/bouncer/BouncerWormView.h"

#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"

namespace vg {
namespace {

constexpr Vec2 CardinalDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
/// It turns no way in which it has less room than this.
constexpr float RoomToCrawl = 1;
/// A hero as near as this isn't noticed, and a dash as near as this to its end is over.
constexpr float CloseBy = 0.5f;

} // namespace

void BouncerWormView::Initialize() {
    Boss::Initialize();
    Set(BouncerWormComponent{.currentDirection = {1, 0}, .currentSpeed = _config.walkSpeed});
    _crawlDirection = {};
    _isAbout = false;
}

void BouncerWormView::OnDamage(const DamageContext& damage) {
    FlashHit(damage);
    // A worm flinches at every hit while it crawls or dashes, and at none as it comes or goes.
    if (_isAbout) SquashHit();
}

Task<> BouncerWormView::Fight() {
    AcquireColliderLock(ColliderLockType::Spawning);
    co_await PlayThrough("Bouncer_Minion_Spawn");
    ReleaseColliderLock(ColliderLockType::Spawning);
    _isAbout = true;
    for (;;) co_await Run(co_await Crawl());
}

Task<> BouncerWormView::Die() {
    _isAbout = false;
    Play("Bouncer_Minion_Death");
    return Wait(_config.deathDuration);
}

Task<Vec2> BouncerWormView::Crawl() {
    Play("Bouncer_Minion_Walk");
    Motion().isRunning = false;
    Motion().currentSpeed = _config.walkSpeed;
    TurnAtRandom();
    for (float elapsed = 0;;) {
        const float deltaTime = co_await Tick();
        elapsed += deltaTime;
        Motion().walkDirectionTimer += deltaTime;
        if (!Advance(_config.walkSpeed, deltaTime) || Motion().walkDirectionTimer >= _config.directionChangeInterval)
            TurnAtRandom();
        if (const auto line = LineToHero(); line && elapsed >= _config.directionChangeInterval) co_return *line;
    }
}

Task<> BouncerWormView::Run(Vec2 direction) {
    Play("Bouncer_Minion_Charge");
    Face(direction);
    Motion().isRunning = true;
    Motion().currentDirection = direction;
    const Vec2 target = Bounds().ClosestPoint(Position() + direction * _config.runDistance);
    // Measured along the way, so that a long frame can't carry it past its target unnoticed.
    while (Dot(target - Position(), direction) > CloseBy)
        if (!Advance(_config.runSpeed, co_await Tick())) break;
}

bool BouncerWormView::Advance(float goalSpeed, float deltaTime) {
    BouncerWormComponent& motion = Motion();
    motion.currentSpeed = Lerp(motion.currentSpeed, goalSpeed, _config.speedLerpRate * deltaTime);
    const Vec2 wanted = Position() + motion.currentDirection * (motion.currentSpeed * deltaTime);
    const Vec2 allowed = Bounds().ClosestPoint(wanted);
    SetPosition(allowed);
    return allowed == wanted;
}

// It turns back only when it is boxed in.
void BouncerWormView::TurnAtRandom() {
    const Rect bounds = Bounds();
    std::vector<Vec2> open;
    for (const Vec2& direction : CardinalDirections)
        if (direction != -_crawlDirection && bounds.Contains(bounds.ClosestPoint(Position()) + direction * RoomToCrawl))
            open.push_back(direction);
    _crawlDirection = open.empty() ? -_crawlDirection : _random.Pick(open);
    Motion().currentDirection = _crawlDirection;
    Motion().walkDirectionTimer = 0;
    Face(_crawlDirection);
}

std::optional<Vec2> BouncerWormView::LineToHero() const {
    const Vec2 offset = HeroPosition() - Position();
    for (const Vec2& direction : CardinalDirections) {
        const float ahead = Dot(offset, direction);
        if (ahead > CloseBy && ahead < _config.playerDetectionRange &&
            std::abs(Cross(offset, direction)) < _config.playerAlignmentTolerance)
            return direction;
    }
    return std::nullopt;
}

Rect BouncerWormView::Bounds() const {
    const Rect arena = _config.usePlayableAreaService
                           ? Area().GetCurrentAreaBounds()
                           : Rect::FromCenter({}, {_config.rectangleWidth, _config.rectangleHeight});
    return arena.Expanded(-_config.boundaryBuffer);
}

} // namespace vg
