/*
 * Plays out the slug's six states: the entrance, the three attacks, the rage and the fall. Enter
 * resets a state's timers and flags, since the objects are reused, and Update adds the frame's
 * time, does what has fallen due and returns the state to go on with. The entrance leads to the
 * configured attack, an attack that runs its course draws its successor by weight, the rage leads
 * to a chase, and the fall leads nowhere. An attack that draws itself calls its own Enter, because
 * Advance changes state only when a different one comes back.
 */
#include "battle/enemies/bosses/slug/SlugStates.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/slug/SlugAcidBallView.h"
#include "battle/enemies/bosses/slug/SlugBossView.h"
#include "combat/views/IViewSpawner.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vg {
namespace {

constexpr std::string_view SpawnClip = "Boss_Slug_Spawn_anim";
/// How long a slug with no death clip takes to fall.
constexpr float DefaultDeathSeconds = 1.5f;

std::string Where(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

} // namespace

// The entrance

void SlugSpawnState::Enter(SlugBossView& boss) {
    _animationTimer = 0;
    _hasSpawnAnimationStarted = false;
    // Hidden and locked until the spawn phase is over; Update undoes both in the frame in which
    // the clip starts.
    boss.SetBossVisualsActive(false);
    boss.AcquireColliderLock(ColliderLockType::Spawning);
    boss.StopTrailParticle();
}

ISlugState* SlugSpawnState::Update(SlugBossView& boss) {
    if (!_hasSpawnAnimationStarted) {
        if (!boss.IsBossSpawnPhaseComplete()) return this;
        boss.SetBossVisualsActive(true);
        boss.ReleaseColliderLock(ColliderLockType::Spawning);
        boss.Play(SpawnClip);
        _hasSpawnAnimationStarted = true;
        // It rises from the next frame on.
        _animationTimer = 0;
        return this;
    }
    _animationTimer += boss.DeltaTime();
    if (_animationTimer < boss.ClipLength(SpawnClip)) return this;
    switch (boss.Config().initialState) {
    case SlugInitialState::Birth: return boss.BirthState();
    case SlugInitialState::Spit: return boss.SpitState();
    default: return boss.ChaseState();
    }
}

// The chase

void SlugChaseState::Enter(SlugBossView& boss) {
    _stateTimer = _rotSpawnTimer = _endDelayTimer = 0;
    _isPaused = _isInEndDelay = false;
    _secondsLogged = 0;
    // The first patch is measured from here, so a slug that has barely moved leaves none.
    _lastRotSpawnPosition = boss.Position();
    GameLogger::Log("BOSS", "[SlugBoss] ★ CHASE STATE ENTERED ★ - Position: {0}, ChasePower: {1}",
                    Where(boss.Position()), boss.ChasePower());
    boss.Play("Boss_Slug_walk_anim");
    boss.PlayTrailParticle();
}

ISlugState* SlugChaseState::Update(SlugBossView& boss) {
    if (_isPaused) return this;
    const SlugBossConfig& config = boss.Config();
    const float delta = boss.DeltaTime();
    // Checked ahead of the movement, so the slug neither steps nor drops rot in this phase. With
    // the defaults a chase moves for 2 seconds and then stands for 0.3.
    if (_isInEndDelay) {
        _endDelayTimer += delta;
        if (_endDelayTimer < config.chaseEndDelay) return this;
        ISlugState* next = boss.GetNextState(config.chaseToChase, config.chaseToSpit, config.chaseToBirth,
                                             boss.ChaseState(), boss.SpitState(), boss.BirthState());
        // A chase that follows a chase starts over.
        if (next == this) Enter(boss);
        return next;
    }
    _stateTimer += delta;
    _rotSpawnTimer += delta;
    const float speed = boss.ChasePower();
    if (FloorToInt(_stateTimer) > _secondsLogged) {
        _secondsLogged = FloorToInt(_stateTimer);
        GameLogger::Log("BOSS", "[SlugBoss] Chase - Boss: {0}, Player: {1}, Dir: {2}, Power: {3}, EndDelay: {4}",
                        Where(boss.Position()), Where(boss.GetPlayerPosition()), Where(boss.TowardsHero()), speed,
                        config.chaseEndDelay);
    }
    boss.StepAtHero(speed * delta);
    // The timer restarts even when the slug has moved too little, so the next try comes a full
    // interval later. At speed 5 it can cover 2 units in 0.4 seconds, which is over the 1.5
    // needed.
    if (_rotSpawnTimer >= config.rotSpawnInterval) {
        if (Distance(_lastRotSpawnPosition, boss.Position()) >= config.rotMinSpawnDistance) {
            boss.LeaveTrail();
            _lastRotSpawnPosition = boss.Position();
        }
        _rotSpawnTimer = 0;
    }
    // It stands still for the end delay.
    if (_stateTimer >= config.chaseDuration) {
        _isInEndDelay = true;
        _endDelayTimer = 0;
    }
    return this;
}

// The spit

void SlugSpitState::Enter(SlugBossView& boss) {
    _attackTimer = _spatAt = 0;
    _hasSpat = _isPaused = false;
    _ballsThrown = 0;
    GameLogger::Log("BOSS", "[SlugBoss] ★ SPIT STATE ENTERED ★ - WindupDuration: {0}, EndDelay: {1}",
                    boss.Config().spitWindupDuration, boss.Config().spitEndDelay);
    boss.Play("Boss_Slug_SplitSpit_anim");
}

ISlugState* SlugSpitState::Update(SlugBossView& boss) {
    if (_isPaused) return this;
    const SlugBossConfig& config = boss.Config();
    _attackTimer += boss.DeltaTime();
    if (!_hasSpat && _attackTimer >= config.spitWindupDuration) SpawnAcidProjectile(boss);
    // Runs in the update in which the windup ends as well, and ahead of the check for the end, so
    // balls that fall due in the closing update are still thrown.
    if (_hasSpat) ThrowDueBalls(boss);
    if (_attackTimer < config.spitWindupDuration + config.spitEndDelay) return this;
    return DecideNextState(boss);
}

void SlugSpitState::SpawnAcidProjectile(SlugBossView& boss) {
    _hasSpat = true;
    // The time reached and not the configured windup, so a late frame shifts the whole volley
    // instead of making its first balls due at once.
    _spatAt = _attackTimer;
    _ballCount = boss.BallCount();
    _ballDuration = boss.BallDuration();
    _ballsThrown = 0;
    GameLogger::Log("BOSS", "[SlugBoss] Spawning {0} acid balls with stagger (Enraged: {1})", _ballCount,
                    boss.IsEnraged());
}

// Loops so that a long frame catches up: with a delay of 0.1, an update 0.25 seconds after the
// spit throws the first two balls if none has left yet, and the third waits for 0.3.
void SlugSpitState::ThrowDueBalls(SlugBossView& boss) {
    const float spawnDelay = boss.Config().spitSpawnDelay;
    for (; _ballsThrown < _ballCount && _attackTimer - _spatAt >= static_cast<float>(_ballsThrown + 1) * spawnDelay;
         ++_ballsThrown)
        SpawnSingleAcidBall(boss, _ballsThrown, _ballCount, _ballDuration);
}

void SlugSpitState::SpawnSingleAcidBall(SlugBossView& boss, int index, int totalBalls, float ballDuration) {
    PoolableEntity* ball = boss.Service<IViewSpawner>().SpawnView(SlugAcidBallView::ViewId);
    // The caller counts the ball either way, so one that gets no view is dropped and not tried
    // again.
    if (!ball) return;
    const SlugBossConfig& config = boss.Config();
    // It has no owner, so it outlasts the slug.
    const SpawnRotRequest puddle{.bulletId = config.spitRotBulletId,
                                 .position = boss.RandomSpotAround(config.spitMinDistance, config.spitMaxDistance),
                                 .radius = boss.BallRotRadius(),
                                 .duration = config.spitRotDuration,
                                 .damageContext = boss.RotDamage()};
    ball->GetNode().Get<SlugAcidBallView>().Throw(boss.SpitSpawnPoint(), puddle, ballDuration, config.spitArcHeight);
    GameLogger::Log("BOSS", "[SlugBoss] Acid ball {0}/{1} spawned (Enraged: {2})", index + 1, totalBalls,
                    boss.IsEnraged());
}

ISlugState* SlugSpitState::DecideNextState(SlugBossView& boss) {
    const SlugBossConfig& config = boss.Config();
    ISlugState* next = boss.GetNextState(config.spitToChase, config.spitToSpit, config.spitToBirth, boss.ChaseState(),
                                         boss.SpitState(), boss.BirthState());
    if (next == this) Enter(boss);
    return next;
}

// The birth

void SlugBirthState::Enter(SlugBossView& boss) {
    const SlugBossConfig& config = boss.Config();
    _birthTimer = 0;
    _hasSpawnedMinions = _isPaused = _isExiting = false;
    _totalDuration = config.birthDuration + config.birthEndDelay;
    _minionCount = boss.MinionCount();
    GameLogger::Log("BOSS", "[SlugBoss] ★ BIRTH STATE ENTERED ★ - TotalDuration: {0}, MinionCount: {1}", _totalDuration,
                    _minionCount);
    boss.Play("Boss_Slug_Bugbirth_anim");
    if (_minionCount > MAX_MINIONS)
        GameLogger::LogWarning("BOSS", "[SlugBoss] Minion count {0} exceeds MAX_MINIONS {1}, clamping", _minionCount,
                               MAX_MINIONS);
    // Bounds the indexes into the marks and the spawn data, while _minionCount keeps the full
    // number for the counter. A negative count becomes 0, and the birth then passes without
    // minions.
    _activeMinionCount = std::clamp(_minionCount, 0, MAX_MINIONS);
    GameLogger::Log("BOSS", "[SlugBoss] Spawning {0} minions (Enraged: {1})", _activeMinionCount, boss.IsEnraged());
    ChooseSpawnPositions(boss);
    ShowBirthIndicators();
}

void SlugBirthState::ChooseSpawnPositions(SlugBossView& boss) {
    const SlugBossConfig& config = boss.Config();
    for (int index = 0; index < _activeMinionCount; ++index) {
        SpawnData& minion = _spawnDatas[index];
        minion.position = boss.RandomSpotAround(config.spawnRadiusMin, config.spawnRadiusMax);
        minion.spawnTime = config.indicatorFillDuration;
        minion.enemyId = SelectEnemyType(boss);
        // The entries are reused, so a flag left from the last birth would keep this minion from
        // hatching.
        minion.hasSpawned = false;
        GameLogger::Log("BOSS", "[SlugBoss] Spawn position {0}: {1} (Enemy: {2})", index, Where(minion.position),
                        minion.enemyId);
    }
}

void SlugBirthState::ShowBirthIndicators() {
    // Each mark fills for as long as its minion takes to come.
    for (int index = 0; index < _activeMinionCount; ++index) {
        const SpawnData& minion = _spawnDatas[index];
        _indicators[index]->Show(minion.position, 1, minion.spawnTime);
        GameLogger::Log("BOSS", "[SlugBoss] Indicator {0} shown at {1} for enemy {2}", index, Where(minion.position),
                        minion.enemyId);
    }
}

std::string SlugBirthState::SelectEnemyType(SlugBossView& boss) {
    const std::vector<MinionSpawnEntry>& types = boss.Config().minionTypes;
    if (types.empty()) return "enemy_blue_bug";
    std::vector<float> weights;
    for (const MinionSpawnEntry& type : types) weights.push_back(type.probability);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    // The draw runs up to the sum of the weights, so they need not add up to 1: weights of 2, 1
    // and 1 are drawn from 0 to 4, and the first type comes about half the time.
    return types[PickByRunningSum(weights, boss.Draws().Range(0.f, total))].enemyId;
}

ISlugState* SlugBirthState::Update(SlugBossView& boss) {
    if (_isPaused) return this;
    _birthTimer += boss.DeltaTime();
    // Hatching comes before the check for the end, so a long frame that passes both times still
    // brings the minions.
    for (int index = 0; index < _activeMinionCount; ++index)
        if (!_spawnDatas[index].hasSpawned && _birthTimer >= _spawnDatas[index].spawnTime) SpawnMinionAt(boss, index);
    if (_birthTimer < _totalDuration) return this;
    return DecideNextState(boss);
}

void SlugBirthState::SpawnMinionAt(SlugBossView& boss, int index) {
    if (_isExiting) return;
    SpawnData& minion = _spawnDatas[index];
    // Marks the entry as done, since Update looks at it again in each later frame of this birth
    // and would ask for the same minion anew.
    minion.hasSpawned = true;
    // The minions go with the slug, should it fall first.
    boss.Publish(SpawnEnemyRequest{
        .enemyId = minion.enemyId, .position = minion.position, .metadata = {.ownerEntityId = boss.GetEntity()}});
    _indicators[index]->Hide();
    // The first minion of a birth adds the whole count, and the others find the flag set. A birth
    // cut short before that adds nothing.
    if (!std::exchange(_hasSpawnedMinions, true)) UpdateMinionCounter(boss);
}

void SlugBirthState::UpdateMinionCounter(SlugBossView& boss) {
    // Counts what the boss was asked to hatch, beyond the marks that it has.
    boss.SetMinionsSpawned(boss.MinionsSpawned() + _minionCount);
    GameLogger::Log("BOSS", "[SlugBoss] Total minions spawned: {0} (added {1}, enraged: {2})", boss.MinionsSpawned(),
                    _minionCount, boss.IsEnraged());
}

ISlugState* SlugBirthState::DecideNextState(SlugBossView& boss) {
    const SlugBossConfig& config = boss.Config();
    ISlugState* next = boss.GetNextState(config.birthToChase, config.birthToSpit, config.birthToBirth,
                                         boss.ChaseState(), boss.SpitState(), boss.BirthState());
    if (next == this) {
        // Enter clears _isExiting and shows new marks on the same indicators, so the flag and the
        // hiding have to come first; after it, they would leave the next birth without marks or
        // minions.
        _isExiting = true;
        DestroyAllIndicators();
        Enter(boss);
    }
    return next;
}

void SlugBirthState::Exit(SlugBossView&) {
    // Also runs when a rage or a fall cuts the birth short: its marks go, and minions that haven't
    // hatched by then never come.
    _isExiting = true;
    DestroyAllIndicators();
}

void SlugBirthState::DestroyAllIndicators() {
    // Goes through all the marks, used or not, and only hides them, since the next birth shows
    // them again.
    for (GroundMarker* indicator : _indicators) indicator->Hide();
}

// The rage

void SlugEnrageState::Enter(SlugBossView& boss) {
    _timer = 0;
    _isPaused = false;
    GameLogger::Log("BOSS", "[SlugBoss] ★ ENRAGE STATE ENTERED ★ - Duration: {0}",
                    boss.Config().enrageAnimationDuration);
    boss.SetRageShown(true);
    boss.Play("Boss_Slug_enrage");
}

ISlugState* SlugEnrageState::Update(SlugBossView& boss) {
    if (_isPaused) return this;
    _timer += boss.DeltaTime();
    // The weights play no part here: a chase follows the rage, after 1 second by default.
    return _timer >= boss.Config().enrageAnimationDuration ? boss.ChaseState() : this;
}

void SlugEnrageState::Pause(SlugBossView& boss) {
    _isPaused = true;
    // The clip halts along with the timer, so it doesn't run ahead while the slug is frozen.
    boss.SetClipSpeed(0);
}

void SlugEnrageState::Resume(SlugBossView& boss) {
    _isPaused = false;
    boss.SetClipSpeed(1);
}

// The fall

void SlugDeathState::Enter(SlugBossView& boss) {
    constexpr std::string_view clip = "Boss_Slug_death_anim";
    _deathTimer = 0;
    _destroyedAdded = false;
    boss.SetRageShown(false);
    const float clipLength = boss.ClipLength(clip);
    // A duration of 0 would give the boss up in the first update, hence the fallback.
    _deathDuration = clipLength > 0 ? clipLength : DefaultDeathSeconds;
    GameLogger::Log("BOSS", "[SlugBoss] ★ DEATH STATE ENTERED ★ - Animation Duration: {0}", _deathDuration);
    if (clipLength > 0) GameLogger::Log("BOSS", "[SlugBoss] Death animation duration: {0} seconds", clipLength);
    boss.Play(clip);
    boss.StopTrailParticle();
}

ISlugState* SlugDeathState::Update(SlugBossView& boss) {
    // There is no pause check here: the state relies on Advance, which skips updates while the
    // slug is frozen.
    _deathTimer += boss.DeltaTime();
    if (_deathTimer >= _deathDuration && !_destroyedAdded) {
        // Keeps the boss from being given up twice, should another update follow.
        _destroyedAdded = true;
        boss.GiveUp();
    }
    return this;
}

} // namespace vg
