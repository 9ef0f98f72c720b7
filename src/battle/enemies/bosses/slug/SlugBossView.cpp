/*
 * Runs the slug's fight as a state machine: Fight and Die each set a state and then call Advance
 * frame by frame, which updates it and moves on to the state that it returns. Review cuts in on an
 * attack once health has fallen far enough. The other methods turn the config into the numbers
 * that the states use, choosing by rage and by level shape, and send out the trail's rot. A change
 * from one state to another goes through ChangeState, while a state that follows itself enters
 * itself anew.
 */
#include "battle/enemies/bosses/slug/SlugBossView.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "combat/components/Areas.h"

namespace vg {
namespace {

/// What the rot of a slug that deals no contact damage of its own is reckoned from.
constexpr int DefaultContactDamage = 3;
/// The trail stops hurting this long before its time is up.
constexpr float TrailFadeSeconds = 1;

} // namespace

SlugBossView::SlugBossView(Node& node) : Boss(node), _birthState(MakeBirthIndicators()) {}

// One mark for each minion that a birth can have, made once here and reused by each birth.
std::array<GroundMarker*, SlugBirthState::MAX_MINIONS> SlugBossView::MakeBirthIndicators() {
    std::array<GroundMarker*, SlugBirthState::MAX_MINIONS> indicators{};
    for (GroundMarker*& indicator : indicators) indicator = &AddMarker<GroundMarker>("views/parts/portal");
    return indicators;
}

void SlugBossView::Initialize() {
    Boss::Initialize();
    _isEnraged = _isPaused = _hasTriggeredEnrageAnimation = false;
    _minionsSpawned = 0;
    _rage.SetActive(false);
}

// The state leaves while the boss is still set up, and the null after it leaves Advance nothing to
// update.
void SlugBossView::Deinitialize() {
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    Boss::Deinitialize();
}

Task<> SlugBossView::Fight() {
    ChangeState(&_spawnState);
    // The arena may be ready for it already, as the fight begins.
    Advance();
    co_await EachFrame([this] {
        Advance();
        return true;
    });
}

Task<> SlugBossView::Die() {
    ChangeState(&_deathState);
    if (_deathState.HasGivenUpTheBoss()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_deathState.HasGivenUpTheBoss();
    });
}

// Only attacks are cut short, so health lost during the entrance takes effect from the first
// attack on. The flag is set before the change, and the rage is entered just once in a fight.
void SlugBossView::Review() {
    if (!IsAttacking()) return;
    CheckEnrage();
    if (!_isEnraged || _hasTriggeredEnrageAnimation) return;
    _hasTriggeredEnrageAnimation = true;
    ChangeState(&_enrageState);
}

void SlugBossView::ChangeState(ISlugState* next) {
    if (_currentState) _currentState->Exit(*this);
    _currentState = next;
    if (_currentState) _currentState->Enter(*this);
}

// Makes at most one change per call: the new state is entered now and gets its first update in the
// next call. A state that returns itself gets neither Exit nor Enter from here.
void SlugBossView::Advance() {
    if (_isPaused || !_currentState) return;
    if (ISlugState* next = _currentState->Update(*this); next != _currentState) ChangeState(next);
}

// The boss keeps a flag of its own beside the state's, so a state entered while the slug is frozen
// still waits.
void SlugBossView::Pause() {
    _isPaused = true;
    if (_currentState) _currentState->Pause(*this);
}

void SlugBossView::Resume() {
    _isPaused = false;
    if (_currentState) _currentState->Resume(*this);
}

void SlugBossView::CheckEnrage() {
    const auto* health = TryGet<HealthComponent>();
    const auto* initial = TryGet<InitialHealthComponent>();
    if (!health || !initial || _isEnraged) return;
    // With 200 health at most and a threshold of 0.3, the rage starts at 60 or less.
    _isEnraged =
        _config.enrageHealthThreshold * static_cast<float>(initial->maxHealth) >= static_cast<float>(health->amount);
}

ISlugState* SlugBossView::GetNextState(float p1, float p2, float p3, ISlugState* s1, ISlugState* s2, ISlugState* s3) {
    const float weights[] = {p1, p2, p3};
    ISlugState* const states[] = {s1, s2, s3};
    return states[PickByWeight(weights, _random.Value())];
}

int SlugBossView::GetBossDamage() const {
    const auto* contact = TryGet<CollisionDamageComponent>();
    return contact ? contact->damage : DefaultContactDamage;
}

void SlugBossView::PlayTrailParticle() {
    const float lifetime = TrailDuration();
    for (ParticleEmitter* particles : _trailParticles) {
        particles->GetNode().SetWorldPosition(_trailOrigin.WorldPosition());
        particles->Settings().lifetime = {lifetime, lifetime};
        particles->GetNode().SetActive(true);
        particles->Play();
    }
    GameLogger::Log("BOSS", "[SlugBoss] Trail particles started with lifetime: {0}s", lifetime);
}

void SlugBossView::StopTrailParticle() {
    for (ParticleEmitter* particles : _trailParticles) particles->Stop();
}

float SlugBossView::TrailDuration() const {
    return IsVerticalLevel() ? _config.verticalTrailDuration : _config.trailDuration;
}

int SlugBossView::BallCount() const {
    if (IsVerticalLevel()) return _isEnraged ? _config.verticalEnragedSpitBallCount : _config.verticalSpitBallCount;
    return _isEnraged ? _config.enragedSpitBallCount : _config.spitBallCount;
}

float SlugBossView::BallRotRadius() const {
    return IsVerticalLevel() ? _config.verticalSpitRotRadius : _config.spitRotRadius;
}

DamageContext SlugBossView::RotDamage() const {
    return DamageContext::Default(RoundToInt(_config.rotDamageMultiplier * static_cast<float>(GetBossDamage())));
}

// With the default 20 seconds the zone hurts for 19, and for 9 on a vertical level, so both
// durations must stay above TrailFadeSeconds.
void SlugBossView::LeaveTrail() {
    _world.Publish(SpawnRotRequest{_config.rotBulletId, _trailOrigin.WorldPosition(), _config.rotRadius,
                                   TrailDuration() - TrailFadeSeconds, RotDamage(), GetEntity()});
}

Vec2 SlugBossView::RandomSpotAround(float minDistance, float maxDistance) {
    const Vec2 direction = _random.Direction();
    // Clamping comes last, so near the arena's edge a spot can end up closer than minDistance.
    return Area().ClampPosition(Position() + direction * _random.Range(minDistance, maxDistance));
}

} // namespace vg
