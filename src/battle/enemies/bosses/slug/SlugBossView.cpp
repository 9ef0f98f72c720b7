#include "battle/enemies/bosses/slug/SlugBossView.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/slug/SlugAcidBallView.h"
#include "combat/views/IViewSpawner.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vg {
namespace {

constexpr int MaxMinions = 10;
/// What the rot of a slug that deals no contact damage of its own is reckoned from.
constexpr int DefaultContactDamage = 3;
/// The trail stops hurting this long before its time is up.
constexpr float TrailFadeSeconds = 1;
/// How long a slug with no death clip takes to fall.
constexpr float DefaultDeathSeconds = 1.5f;

std::string Where(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

} // namespace

SlugBossView::SlugBossView(Node& node) : Boss(node) {
    for (int portal = 0; portal < MaxMinions; ++portal)
        _portals.push_back(&AddMarker<GroundMarker>("views/parts/portal"));
}

Task<> SlugBossView::Fight() {
    _isAttacking = _isEnraged = false;
    _minionTotal = 0;
    _rage.SetActive(false);
    StopTrailParticles();
    co_await AwaitEntrance();
    co_await PlayThrough("Boss_Slug_Spawn_anim");
    _isAttacking = true;
    co_await AttackFrom(_config.initialState);
}

Task<> SlugBossView::Die() {
    _rage.SetActive(false);
    StopTrailParticles();
    const float clipLength = ClipLength("Boss_Slug_death_anim");
    const float length = clipLength > 0 ? clipLength : DefaultDeathSeconds;
    GameLogger::Log("BOSS", "[SlugBoss] ★ DEATH STATE ENTERED ★ - Animation Duration: {0}", length);
    if (clipLength > 0) GameLogger::Log("BOSS", "[SlugBoss] Death animation duration: {0} seconds", clipLength);
    Play("Boss_Slug_death_anim");
    return Wait(length);
}

void SlugBossView::Review() {
    const auto health = static_cast<float>(Get<HealthComponent>().amount);
    const auto maxHealth = static_cast<float>(Get<InitialHealthComponent>().maxHealth);
    if (!_isAttacking || _isEnraged || health > _config.enrageHealthThreshold * maxHealth) return;
    _isEnraged = true;
    Interrupt();
    Spawn(Enrage());
}

Task<> SlugBossView::AttackFrom(SlugInitialState first) {
    const SlugBossConfig& c = _config;
    return Cycle({{[this] { return Chase(); }, {c.chaseToChase, c.chaseToSpit, c.chaseToBirth}},
                  {[this] { return Spit(); }, {c.spitToChase, c.spitToSpit, c.spitToBirth}},
                  {[this] { return Birth(); }, {c.birthToChase, c.birthToSpit, c.birthToBirth}}},
                 static_cast<std::size_t>(first));
}

Task<> SlugBossView::Enrage() {
    GameLogger::Log("BOSS", "[SlugBoss] ★ ENRAGE STATE ENTERED ★ - Duration: {0}", _config.enrageAnimationDuration);
    _rage.SetActive(true);
    Play("Boss_Slug_enrage");
    co_await Wait(_config.enrageAnimationDuration);
    co_await AttackFrom(SlugInitialState::Chase);
}

Task<> SlugBossView::Chase() {
    Play("Boss_Slug_walk_anim");
    const float speed = _isEnraged ? _config.enragedChasePower : _config.chasePower;
    GameLogger::Log("BOSS", "[SlugBoss] ★ CHASE STATE ENTERED ★ - Position: {0}, ChasePower: {1}", Where(Position()),
                    speed);
    PlayTrailParticles();
    Vec2 lastTrail = Position();
    float sinceTrail = 0;
    int secondsLogged = 0;
    co_await During(_config.chaseDuration, [&](Moment now) {
        StepAtHero(speed * now.delta);
        if (FloorToInt(now.elapsed) > secondsLogged) {
            secondsLogged = FloorToInt(now.elapsed);
            GameLogger::Log("BOSS", "[SlugBoss] Chase - Boss: {0}, Player: {1}, Dir: {2}, Power: {3}, EndDelay: {4}",
                            Where(Position()), Where(HeroPosition()), Where(TowardsHero()), speed,
                            _config.chaseEndDelay);
        }
        sinceTrail += now.delta;
        if (sinceTrail < _config.rotSpawnInterval) return;
        sinceTrail = 0;
        if (Distance(lastTrail, Position()) < _config.rotMinSpawnDistance) return;
        lastTrail = Position();
        LeaveTrail();
    });
    co_await Wait(_config.chaseEndDelay);
}

Task<> SlugBossView::Spit() {
    GameLogger::Log("BOSS", "[SlugBoss] ★ SPIT STATE ENTERED ★ - WindupDuration: {0}, EndDelay: {1}",
                    _config.spitWindupDuration, _config.spitEndDelay);
    Play("Boss_Slug_SplitSpit_anim");
    // The wind-up and the end delay run on one clock. The balls leave one after another from when the wind-up is
    // over, for as long as the spit lasts.
    std::optional<float> spatAt;
    int thrown = 0;
    co_await During(_config.spitWindupDuration + _config.spitEndDelay, [&](Moment now) {
        if (!spatAt) {
            if (now.elapsed < _config.spitWindupDuration) return;
            spatAt = now.elapsed;
            GameLogger::Log("BOSS", "[SlugBoss] Spawning {0} acid balls with stagger (Enraged: {1})", BallCount(),
                            _isEnraged);
        }
        for (; thrown < BallCount() && now.elapsed - *spatAt >= static_cast<float>(thrown + 1) * _config.spitSpawnDelay;
             ++thrown)
            ThrowAcidBall(thrown);
    });
}

Task<> SlugBossView::Birth() {
    const int count = _isEnraged ? _config.enragedMinionsPerBirth : _config.minionsPerBirth;
    GameLogger::Log("BOSS", "[SlugBoss] ★ BIRTH STATE ENTERED ★ - TotalDuration: {0}, MinionCount: {1}",
                    _config.birthDuration + _config.birthEndDelay, count);
    Play("Boss_Slug_Bugbirth_anim");
    if (count > MaxMinions)
        GameLogger::LogWarning("BOSS", "[SlugBoss] Minion count {0} exceeds MAX_MINIONS {1}, clamping", count,
                               MaxMinions);
    const int hatched = Clamp(count, 0, MaxMinions);
    GameLogger::Log("BOSS", "[SlugBoss] Spawning {0} minions (Enraged: {1})", hatched, _isEnraged);

    std::vector<SpawnEnemyRequest> minions;
    for (int index = 0; index < hatched; ++index) {
        const Vec2 spot = RandomSpotAround(_config.spawnRadiusMin, _config.spawnRadiusMax);
        minions.push_back({.enemyId = SelectEnemyType(), .position = spot, .metadata = {.ownerEntityId = GetEntity()}});
        GameLogger::Log("BOSS", "[SlugBoss] Spawn position {0}: {1} (Enemy: {2})", index, Where(spot),
                        minions.back().enemyId);
    }
    for (std::size_t index = 0; index < minions.size(); ++index) {
        _portals[index]->Show(minions[index].position, 1, _config.indicatorFillDuration);
        GameLogger::Log("BOSS", "[SlugBoss] Indicator {0} shown at {1} for enemy {2}", index,
                        Where(minions[index].position), minions[index].enemyId);
    }
    // A birth that ends before its portals have filled hatches nothing; one that ends in the very frame hatches first.
    co_await During(_config.birthDuration + _config.birthEndDelay, [&, hatched = false](Moment now) mutable {
        if (hatched || now.elapsed < _config.indicatorFillDuration) return;
        hatched = true;
        for (GroundMarker* portal : _portals) portal->Hide();
        for (SpawnEnemyRequest& minion : minions) _world.Publish(std::move(minion));
        if (minions.empty()) return;
        // Counts what the boss was asked to hatch, beyond the portals that it has.
        _minionTotal += count;
        GameLogger::Log("BOSS", "[SlugBoss] Total minions spawned: {0} (added {1}, enraged: {2})", _minionTotal, count,
                        _isEnraged);
    });
    for (GroundMarker* portal : _portals) portal->Hide();
}

void SlugBossView::LeaveTrail() {
    _world.Publish(SpawnRotRequest{_config.rotBulletId, _trailOrigin.WorldPosition(), _config.rotRadius,
                                   TrailDuration() - TrailFadeSeconds, RotDamage(), GetEntity()});
}

float SlugBossView::TrailDuration() const {
    return IsVerticalLevel() ? _config.verticalTrailDuration : _config.trailDuration;
}

void SlugBossView::PlayTrailParticles() {
    const float lifetime = TrailDuration();
    for (ParticleEmitter* particles : _trailParticles) {
        particles->GetNode().SetWorldPosition(_trailOrigin.WorldPosition());
        particles->Settings().lifetime = {lifetime, lifetime};
        particles->GetNode().SetActive(true);
        particles->Play();
    }
    GameLogger::Log("BOSS", "[SlugBoss] Trail particles started with lifetime: {0}s", lifetime);
}

void SlugBossView::StopTrailParticles() {
    for (ParticleEmitter* particles : _trailParticles) particles->Stop();
}

void SlugBossView::ThrowAcidBall(int index) {
    PoolableEntity* ball = Service<IViewSpawner>().SpawnView(SlugAcidBallView::ViewId);
    if (!ball) return;
    // It has no owner, so it outlasts the slug.
    const SpawnRotRequest puddle{.bulletId = _config.spitRotBulletId,
                                 .position = RandomSpotAround(_config.spitMinDistance, _config.spitMaxDistance),
                                 .radius = IsVerticalLevel() ? _config.verticalSpitRotRadius : _config.spitRotRadius,
                                 .duration = _config.spitRotDuration,
                                 .damageContext = RotDamage()};
    ball->GetNode().Get<SlugAcidBallView>().Throw(
        _spitSpawnPoint.WorldPosition(), puddle,
        _isEnraged ? _config.enragedSpitBallDuration : _config.spitBallDuration, _config.spitArcHeight);
    GameLogger::Log("BOSS", "[SlugBoss] Acid ball {0}/{1} spawned (Enraged: {2})", index + 1, BallCount(), _isEnraged);
}

int SlugBossView::BallCount() const {
    if (IsVerticalLevel()) return _isEnraged ? _config.verticalEnragedSpitBallCount : _config.verticalSpitBallCount;
    return _isEnraged ? _config.enragedSpitBallCount : _config.spitBallCount;
}

DamageContext SlugBossView::RotDamage() const {
    const auto* contact = TryGet<CollisionDamageComponent>();
    const int damage = contact ? contact->damage : DefaultContactDamage;
    return DamageContext::Default(RoundToInt(_config.rotDamageMultiplier * static_cast<float>(damage)));
}

Vec2 SlugBossView::RandomSpotAround(float minDistance, float maxDistance) {
    const Vec2 direction = _random.Direction();
    return Area().ClampPosition(Position() + direction * _random.Range(minDistance, maxDistance));
}

std::string SlugBossView::SelectEnemyType() {
    if (_config.minionTypes.empty()) return "enemy_blue_bug";
    std::vector<float> weights;
    for (const MinionSpawnEntry& type : _config.minionTypes) weights.push_back(type.probability);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    return _config.minionTypes[PickByRunningSum(weights, _random.Range(0.f, total))].enemyId;
}

} // namespace vg
