/*
 * Runs a boss's fight and fall as coroutines on a clock that the boss advances itself. OnUpdate
 * settles ice and defeat first, then RunScript locates the hero, calls Review and completes the
 * pending tick with the frame's length. Wait, During and EachFrame all await that tick, so what is
 * built on them stands still whenever RunScript is skipped. Defeat cancels the fight, stands the
 * boss down and starts Perish, which ends by marking the entity destroyed.
 */
#include "battle/enemies/bosses/kit/Boss.h"

#include "base/math/Random.h"
#include "battle/context/GameplayServices.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/looks/EnemyLookConfig.h"
#include "combat/components/Waves.h"
#include "engine/animation/Animator.h"
#include "engine/scene/PrefabElement.h"

#include <stdexcept>
#include <utility>

namespace vg {
namespace {

/// Closer to the hero than this, a chase takes no step.
constexpr float ChaseStandStill = 1e-5f;

} // namespace

Boss::Boss(Node& node)
    : BossView(node),
      _random(Service<Random>()),
      _animator(Find<Animator>("puppet")),
      _visuals(Find("bossVisualsContainer")),
      _flip(Find("flipTransform")),
      _markers(node.CreateChild("markers")),
      _deathBurst(Find("deathBurst")),
      _drawnSide(node.Source()->Choice("data-faces", -1.f, {{"left", -1.f}, {"right", 1.f}})),
      _status(node, Service<EnemyLookConfig>().boss, StatusDisplay::Icons::StrongestAlone,
              StatusDisplay::Glows::WearOffWhileShown) {}

void Boss::Initialize() {
    BossView::Initialize();
    Set(DamageViewComponent{this});
    _act = Act::Waiting;
    _isFrozen = false;
    _status.Reset();
    _visuals.SetActive(true);
    _deathBurst.SetActive(false);
    StandDown();
}

void Boss::OnSpawned() {
    _act = Act::Fighting;
    // Cleared so that a hero seen in an earlier use can't remain the aim; located again before the
    // fight starts, so its first step has a position.
    _heroPosition = {};
    LocateHero();
    Spawn(Fight());
}

void Boss::OnUpdate() {
    if (_act == Act::Waiting) return;
    _status.Update(_world, GetEntity(), DeltaTime());
    // Ice holds the boss whole: until it thaws it neither acts, nor falls, nor goes on with a fall.
    const bool isFrozen = IsFrozenSolid(_world, GetEntity());
    // The exchange stores the new state and yields the old one, so Pause or Resume runs only on a
    // change.
    if (std::exchange(_isFrozen, isFrozen) != isFrozen) isFrozen ? Pause() : Resume();
    // A boss that dies in the ice falls only after it thaws. Leaving Fighting here keeps the fall
    // from starting twice.
    if (!isFrozen && _act == Act::Fighting && IsDefeated()) {
        _act = Act::Dying;
        Interrupt();
        Spawn(Perish());
    }
    if (!isFrozen && DeltaTime() > 0) RunScript(DeltaTime());
    _animator.SetSpeed(isFrozen ? 0 : _clipSpeed);
}

void Boss::RunScript(float deltaTime) {
    LocateHero();
    if (_act == Act::Fighting) Review();
    // The tick is taken out before it completes, so a Tick asked for by the code it wakes belongs
    // to the next frame.
    if (const auto tick = std::exchange(_nextTick, std::nullopt)) tick->Complete(deltaTime);
    if (_isWatchingHero) Turn(_heroPosition - Position());
}

void Boss::LocateHero() {
    if (const MovementComponent* hero = _hero.Single())
        _heroPosition = hero->worldPosition;
    else if (WithoutHero() == NoHero::Itself)
        _heroPosition = Position();
}

Task<> Boss::Perish() {
    // A zero direction keeps the present side and only stops the boss from following the hero.
    Face({});
    AcquireColliderLock(ColliderLockType::Death);
    _deathBurst.SetActive(true);
    co_await Die();
    AddAll<IsDestroyedComponent>();
}

void Boss::Interrupt() {
    CancelTasks();
    StandDown();
}

void Boss::StandDown() {
    for (Node* marker : _markers.Children()) marker->SetActive(false);
    _clipSpeed = 1;
    _isWatchingHero = true;
}

Future<float> Boss::Tick() {
    if (!_nextTick) _nextTick.emplace();
    return _nextTick->GetFuture();
}

// Ends in the first frame that uses up the time: 0.05 s at 0.02 s a frame takes three frames, and
// the extra 0.01 s is dropped. Zero or less takes no frame.
Task<> Boss::Wait(float seconds) {
    while (seconds > 0) seconds -= co_await Tick();
}

Task<> Boss::During(float seconds, std::function<void(Moment)> step) {
    float elapsed = 0;
    do {
        const float delta = co_await Tick();
        elapsed += delta;
        // For 0.05 s at 0.02 s a frame, progress is 0.4, 0.8, 1, while elapsed ends at 0.06. The
        // comparison also avoids a division by zero seconds.
        step({delta, elapsed, elapsed < seconds ? elapsed / seconds : 1});
    } while (elapsed < seconds);
}

Task<> Boss::EachFrame(std::function<bool()> step) {
    do co_await Tick();
    while (step());
}

void Boss::StepAtHero(float distance) {
    const Vec2 way = _heroPosition - Position();
    const float length = Length(way);
    if (length > ChaseStandStill) SetPosition(Position() + way / length * distance);
}

Task<> Boss::Glide(Vec2 target, float seconds, Ease ease) {
    return During(seconds, [this, start = Position(), target, ease](Moment now) {
        // The start was captured when Glide was called. Unclamped, so an ease that overshoots
        // carries the boss past the target and back.
        SetPosition(LerpUnclamped(start, target, ApplyEase(ease, now.progress)));
    });
}

void Boss::Play(std::string_view clip, float speed) {
    // Only remembered here; OnUpdate hands it to the animator each frame, which lets ice set 0
    // without losing it.
    _clipSpeed = speed;
    _animator.Play(clip);
}

void Boss::PlayStretched(std::string_view clip, float referenceLength, float length) {
    Play(clip, length > 0 ? referenceLength / length : 1);
}

float Boss::ClipLength(std::string_view clip) const { return _animator.ClipLength(clip); }

void Boss::Face(Vec2 direction) {
    _isWatchingHero = false;
    Turn(direction);
}

void Boss::Turn(Vec2 direction) {
    // With drawings that look left (-1), a look to the right gives 1 * -1 = -1 and mirrors them.
    if (direction.x != 0) _flip.SetScale({Sign(direction.x) * _drawnSide, 1});
}

const IPlayableAreaService& Boss::Area() const {
    if (!_area) _area = GameplayServices::PlayableArea();
    if (!_area) throw std::logic_error("A boss needs a battle's ground");
    return *_area;
}

bool Boss::IsVerticalLevel() const {
    // A battle with no ground to ask isn't one of the vertical levels.
    if (!_area) _area = GameplayServices::PlayableArea();
    return _area && _area->GetLevelType() == LevelType::Vertical;
}

EnemySpawnMetadata Boss::PieceMetadata() const {
    const auto* member = TryGet<WaveEnemyComponent>();
    return {.waveMetaData = {.waveEntityId = member ? member->waveEntity : Entity{}},
            .spawnerEntity = GetEntity(),
            .excludeFromBossBar = true};
}

} // namespace vg
