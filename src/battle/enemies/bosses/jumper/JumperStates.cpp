#include "battle/enemies/bosses/jumper/JumperStates.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/jumper/JumperBossView.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "combat/components/BulletRequests.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view IdleClip = "Boss_Jumper_Idle";
constexpr float RestAfterHop = 0.1f;

float FrameSeconds(float clipLength, int totalFrames) {
    return clipLength / static_cast<float>(std::max(totalFrames, 1));
}

/// How far a phase from `from` to `to` has come at `time`: all the way once it is due, should it take no time.
float PhaseProgress(float from, float to, float time) { return to > from ? Clamp01((time - from) / (to - from)) : 1; }

/// A hop straight down the screen needs more height, or it would never rise above where it started.
float ExtraHeight(Vec2 direction) { return 15 * std::max(-direction.y - 0.8f, 0.f); }

} // namespace

// The entrance

void JumperSpawnState::Enter(JumperBossView& boss) {
    boss.SetBossVisualsActive(false);
    boss.AcquireColliderLock(ColliderLockType::Spawning);
}

IJumperState* JumperSpawnState::Update(JumperBossView& boss) {
    if (!boss.IsBossSpawnPhaseComplete()) return this;
    switch (boss.Config().initialState) {
    case JumperInitialState::Crush: return boss.CrushState();
    case JumperInitialState::Dash: return boss.DashState();
    default: return boss.JumpState();
    }
}

void JumperSpawnState::Exit(JumperBossView& boss) {
    boss.SetBossVisualsActive(true);
    boss.ReleaseColliderLock(ColliderLockType::Spawning);
}

// What the attacks share

void JumperAttackState::Begin(Task<> routine) {
    _isExiting = _isPaused = false;
    _routine.reset();
    _routine.emplace(std::move(routine));
}

IJumperState* JumperAttackState::Update(JumperBossView& boss) {
    if (!_routine || !_routine->IsCompleted()) return this;
    // What went wrong in the attack goes on to the fight.
    std::exchange(_routine, std::nullopt)->Result();
    IJumperState* next = DecideNextState(boss);
    if (next == this) Enter(boss);
    return next;
}

void JumperAttackState::Exit(JumperBossView&) {
    _isExiting = true;
    _isPaused = false;
    _routine.reset();
}

// The hops

void JumpState::Enter(JumperBossView& boss) {
    _currentJumpCount = 0;
    _isJumping = false;
    Begin(PerformJumpSeries(&boss));
}

void JumpState::Exit(JumperBossView& boss) {
    JumperAttackState::Exit(boss);
    _isJumping = false;
    boss.HideJumpIndicator();
}

Task<> JumpState::PerformJumpSeries(JumperBossView* boss) {
    const JumperBossConfig& config = boss->Config();
    if (config.idleBeforeJump) {
        boss->Play(IdleClip);
        co_await boss->Wait(config.idleBeforeJumpTime);
    }
    for (; _currentJumpCount < config.jumpCount; ++_currentJumpCount) co_await PerformSingleJump(boss);
}

Task<> JumpState::PerformSingleJump(JumperBossView* boss) {
    const JumperBossConfig& config = boss->Config();
    const float length = config.jumpAnimationLength;
    const float frame = FrameSeconds(length, config.jumpAnimationTotalFrames);
    const float liftOffAt = frame * static_cast<float>(config.jumpAnimationMoveTrigger);
    const float markAt = frame * static_cast<float>(config.jumpIndicationTrigger);
    const float fallAt = frame * static_cast<float>(config.jumpAnimationFallTrigger);
    const Vec2 start = boss->Position();
    const Vec2 target = boss->SpotTowardsHero(config.jumpDistance);
    const Vec2 apex = target + Vec2{0, config.jumpVerticalOffset + ExtraHeight(boss->TowardsHero())};

    _isJumping = true;
    boss->Face(boss->TowardsHero());
    boss->PlayStretched("Boss_Jumper_Jump", config.jumpAnimationRefLength, length);
    // The flight and the rest after it run on one clock: the next hop comes a rest after the landing is due.
    co_await boss->During(length + RestAfterHop, [this, boss, &config, length, liftOffAt, markAt, fallAt, start, target,
                                                  apex](JumperBossView::Moment now) {
        if (!_isJumping) return;
        if (now.elapsed >= markAt && !boss->IsJumpIndicatorShown()) boss->ShowJumpIndicator(target, length - markAt);
        if (now.elapsed < length) {
            const float risen = ApplyEase(config.jumpEasing, InverseLerp(liftOffAt, fallAt, now.elapsed));
            const float fallen = ApplyEase(config.landEasing, InverseLerp(fallAt, length, now.elapsed));
            boss->SetPosition(LerpUnclamped(LerpUnclamped(start, apex, risen), target, fallen));
            return;
        }
        // Landed: it turns to the hero again as it rests.
        _isJumping = false;
        boss->SetPosition(target);
        boss->HideJumpIndicator();
    });
}

IJumperState* JumpState::DecideNextState(JumperBossView& boss) {
    // Another series, the crush, then the dashes, in that order of the roll.
    const JumperBossConfig& config = boss.Config();
    const float toCrush = std::min(config.toCrush, 1 - config.toJump);
    const float weights[] = {config.toJump, toCrush, 1 - config.toJump - toCrush};
    IJumperState* const states[] = {this, boss.CrushState(), boss.DashState()};
    return states[PickByWeight(weights, boss.Draws().Value())];
}

// The crush

void CrushState::Enter(JumperBossView& boss) { Begin(PerformCrush(&boss)); }

Task<> CrushState::PerformCrush(JumperBossView* boss) {
    const JumperBossConfig& config = boss->Config();
    const CrushPlan plan{.clip = "Boss_Jumper_Crush",
                         .referenceLength = config.crushAnimationRefLength,
                         .length = config.crushAnimationLength,
                         .totalFrames = config.crushAnimationTotalFrames,
                         .indicationFrame = config.crushIndicationTrigger,
                         .translateFrame = config.crushTranslateTrigger,
                         .lockFrame = config.crushLockTrigger,
                         .impactFrame = config.crushImpactTrigger,
                         .settleTime = config.crushSettleTime,
                         .inset = config.bossRectInset,
                         .rotId = config.rotBulletId,
                         .rotRadius = config.rotRadius,
                         .rotDuration = config.rotDuration,
                         .rotDamageMultiplier = config.rotDamageMultiplier};
    const float late = co_await boss->Leap(plan);
    for (const Vec2& direction : RingDirections({1, 0}, config.bulletCount))
        boss->Publish(SpawnEnemyBulletRequest{.bulletId = config.enemyBulletId,
                                              .position = boss->Position(),
                                              .direction = direction,
                                              .damage = boss->Damage(config.bulletDamageMultiplier),
                                              .speed = config.bulletSpeed,
                                              .range = config.bulletRange,
                                              .ownerEntityId = boss->GetEntity()});
    co_await boss->Recover(plan, late);
}

IJumperState* CrushState::DecideNextState(JumperBossView& boss) {
    // The end of every attack takes a draw, this one's too, though the hops always follow it.
    boss.Draws().Value();
    return boss.JumpState();
}

// The dashes

void DashState::Enter(JumperBossView& boss) {
    _currentDashCount = 0;
    _isDashing = false;
    Begin(PerformDashSeries(&boss));
}

void DashState::Exit(JumperBossView& boss) {
    JumperAttackState::Exit(boss);
    _isDashing = false;
    boss.Indicator().Hide();
    boss.DashVfxTransform().SetActive(false);
}

Task<> DashState::PerformDashSeries(JumperBossView* boss) {
    for (; _currentDashCount < boss->Config().dashCount; ++_currentDashCount) co_await PerformSingleDash(boss);
}

Task<> DashState::PerformSingleDash(JumperBossView* boss) {
    const JumperBossConfig& config = boss->Config();
    boss->Play(IdleClip);
    co_await boss->During(config.indicatorLockingDuration, [boss, &config](JumperBossView::Moment now) {
        const float reach = config.dashDistance + config.indicatorEdgeOffset;
        const float length = Lerp(config.indicatorInitialSize, reach, ApplyEase(Ease::OutQuad, now.progress));
        boss->Indicator().Aim(config, now.elapsed, boss->TowardsHero(), length);
    });

    const Vec2 start = boss->Position();
    const Vec2 target = boss->SpotTowardsHero(config.dashDistance);
    const Vec2 backOff = start - boss->TowardsHero() * config.backOffDistance;
    const float frame = FrameSeconds(config.dashAnimationLength, config.dashAnimationTotalFrames);
    boss->Indicator().FadeOut(config.indicatorFadingDuration);
    _isDashing = true;
    boss->Face(boss->TowardsHero());
    boss->PlayStretched("Boss_Jumper_Dash", config.dashAnimationRefLength, config.dashAnimationLength);
    // The rush of air leads the way, its top along the dash.
    Node& rush = boss->DashVfxTransform();
    rush.SetRotation(AngleOf(boss->TowardsHero()) - 90);
    // The pause, the wind-back, the rush and the settling follow one another on one clock, each from the moment the
    // last one ends.
    const float backOffAt = config.dashDelay;
    const float rushAt = backOffAt + frame * static_cast<float>(config.backOffFrame);
    const float settleAt = rushAt + frame * static_cast<float>(config.settleFrame - config.backOffFrame);
    const float endAt = settleAt + frame * static_cast<float>(config.dashAnimationTotalFrames - config.settleFrame);
    co_await boss->During(endAt, [boss, &config, &rush, start, target, backOff, backOffAt, rushAt,
                                  settleAt](JumperBossView::Moment now) {
        if (now.elapsed >= rushAt) {
            rush.SetActive(now.elapsed < settleAt);
            boss->SetPosition(LerpUnclamped(
                backOff, target, ApplyEase(config.dashSeekEasing, PhaseProgress(rushAt, settleAt, now.elapsed))));
        } else if (now.elapsed >= backOffAt) {
            boss->SetPosition(LerpUnclamped(
                start, backOff, ApplyEase(config.dashBackOffEasing, PhaseProgress(backOffAt, rushAt, now.elapsed))));
        }
    });
    rush.SetActive(false);
    // The boss stands a frame where the dash left it before it aims again, and turns to the hero as it stands.
    _isDashing = false;
    co_await boss->Tick();
}

IJumperState* DashState::DecideNextState(JumperBossView& boss) {
    // The end of every attack takes a draw, this one's too, though the hops always follow it.
    boss.Draws().Value();
    return boss.JumpState();
}

// The fall

void JumperDeathState::Enter(JumperBossView& boss) {
    constexpr std::string_view clip = "Boss_Jumper_Death";
    _deathTimer = 0;
    _destroyedAdded = false;
    boss.Play(clip);
    _deathDuration = boss.ClipLength(clip);
}

IJumperState* JumperDeathState::Update(JumperBossView& boss) {
    _deathTimer += boss.DeltaTime();
    if (_deathTimer >= _deathDuration && !_destroyedAdded) {
        _destroyedAdded = true;
        boss.MarkAsDestroyed();
    }
    return this;
}

} // namespace vg
