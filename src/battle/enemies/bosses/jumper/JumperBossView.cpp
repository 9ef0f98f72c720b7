#include "battle/enemies/bosses/jumper/JumperBossView.h"

#include "battle/context/IPlayableAreaService.h"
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

Task<> JumperBossView::Fight() {
    co_await AwaitEntrance();
    // After hops the roll runs through another series, then the crush, then the dashes, in that order.
    const float toCrush = std::min(_config.toCrush, 1 - _config.toJump);
    constexpr std::size_t Hops = 0, Crushes = 1, Dashes = 2;
    const std::size_t first = _config.initialState == JumperInitialState::Dash    ? Dashes
                              : _config.initialState == JumperInitialState::Crush ? Crushes
                                                                                  : Hops;
    co_await Cycle({{[this] { return HopSeries(); }, {_config.toJump, toCrush, 1 - _config.toJump - toCrush}},
                    {[this] { return Crush(); }, {1, 0, 0}},
                    {[this] { return DashSeries(); }, {1, 0, 0}}},
                   first);
}

Task<> JumperBossView::HopSeries() {
    if (_config.idleBeforeJump) {
        Play(IdleClip);
        co_await Wait(_config.idleBeforeJumpTime);
    }
    for (int hop = 0; hop < _config.jumpCount; ++hop) co_await Hop();
}

Task<> JumperBossView::Hop() {
    const float length = _config.jumpAnimationLength;
    const float frame = FrameSeconds(length, _config.jumpAnimationTotalFrames);
    const float liftOffAt = frame * static_cast<float>(_config.jumpAnimationMoveTrigger);
    const float markAt = frame * static_cast<float>(_config.jumpIndicationTrigger);
    const float fallAt = frame * static_cast<float>(_config.jumpAnimationFallTrigger);
    const Vec2 start = Position();
    const Vec2 target = SpotTowardsHero(_config.jumpDistance);
    const Vec2 apex = target + Vec2{0, _config.jumpVerticalOffset + ExtraHeight(TowardsHero())};

    Face(TowardsHero());
    PlayStretched("Boss_Jumper_Jump", _config.jumpAnimationRefLength, length);
    // The flight and the rest after it run on one clock: the next hop comes a rest after the landing is due.
    bool hasLanded = false;
    co_await During(length + RestAfterHop, [&](Moment now) {
        if (hasLanded) return;
        if (now.elapsed >= markAt && !_jumpIndicator.IsRunning())
            _jumpIndicator.Show(target, Radius(), length - markAt);
        if (now.elapsed < length) {
            const float risen = ApplyEase(_config.jumpEasing, InverseLerp(liftOffAt, fallAt, now.elapsed));
            const float fallen = ApplyEase(_config.landEasing, InverseLerp(fallAt, length, now.elapsed));
            SetPosition(LerpUnclamped(LerpUnclamped(start, apex, risen), target, fallen));
            return;
        }
        hasLanded = true;
        SetPosition(target);
        _jumpIndicator.Hide();
        WatchHero();
    });
}

Task<> JumperBossView::DashSeries() {
    for (int dash = 0; dash < _config.dashCount; ++dash) co_await Dash();
}

Task<> JumperBossView::Dash() {
    Play(IdleClip);
    WatchHero();
    co_await During(_config.indicatorLockingDuration, [this](Moment now) {
        const float reach = _config.dashDistance + _config.indicatorEdgeOffset;
        const float length = Lerp(_config.indicatorInitialSize, reach, ApplyEase(Ease::OutQuad, now.progress));
        _indicator.Aim(_config, now.elapsed, TowardsHero(), length);
    });

    const Vec2 start = Position();
    const Vec2 target = SpotTowardsHero(_config.dashDistance);
    const Vec2 backOff = start - TowardsHero() * _config.backOffDistance;
    const float frame = FrameSeconds(_config.dashAnimationLength, _config.dashAnimationTotalFrames);
    _indicator.FadeOut(_config.indicatorFadingDuration);
    Face(TowardsHero());
    PlayStretched("Boss_Jumper_Dash", _config.dashAnimationRefLength, _config.dashAnimationLength);
    // The rush of air leads the way, its top along the dash.
    _dashVfx.SetRotation(AngleOf(TowardsHero()) - 90);
    // The pause, the wind-back, the rush and the settling follow one another on one clock, each from the moment the
    // last one ends.
    const float backOffAt = _config.dashDelay;
    const float rushAt = backOffAt + frame * static_cast<float>(_config.backOffFrame);
    const float settleAt = rushAt + frame * static_cast<float>(_config.settleFrame - _config.backOffFrame);
    const float endAt = settleAt + frame * static_cast<float>(_config.dashAnimationTotalFrames - _config.settleFrame);
    co_await During(endAt, [&](Moment now) {
        if (now.elapsed >= rushAt) {
            _dashVfx.SetActive(now.elapsed < settleAt);
            SetPosition(LerpUnclamped(backOff, target,
                                      ApplyEase(_config.dashSeekEasing, PhaseProgress(rushAt, settleAt, now.elapsed))));
        } else if (now.elapsed >= backOffAt) {
            SetPosition(LerpUnclamped(
                start, backOff, ApplyEase(_config.dashBackOffEasing, PhaseProgress(backOffAt, rushAt, now.elapsed))));
        }
    });
    _dashVfx.SetActive(false);
    // The boss stands a frame where the dash left it before it aims again, and turns to the hero as it stands.
    WatchHero();
    co_await Tick();
}

Task<> JumperBossView::Crush() {
    const CrushPlan plan{.clip = "Boss_Jumper_Crush",
                         .referenceLength = _config.crushAnimationRefLength,
                         .length = _config.crushAnimationLength,
                         .totalFrames = _config.crushAnimationTotalFrames,
                         .indicationFrame = _config.crushIndicationTrigger,
                         .translateFrame = _config.crushTranslateTrigger,
                         .lockFrame = _config.crushLockTrigger,
                         .impactFrame = _config.crushImpactTrigger,
                         .settleTime = _config.crushSettleTime,
                         .inset = _config.bossRectInset,
                         .rotId = _config.rotBulletId,
                         .rotRadius = _config.rotRadius,
                         .rotDuration = _config.rotDuration,
                         .rotDamageMultiplier = _config.rotDamageMultiplier};
    const float late = co_await Leap(plan);
    for (const Vec2& direction : RingDirections({1, 0}, _config.bulletCount))
        _world.Publish(SpawnEnemyBulletRequest{.bulletId = _config.enemyBulletId,
                                               .position = Position(),
                                               .direction = direction,
                                               .damage = Damage(_config.bulletDamageMultiplier),
                                               .speed = _config.bulletSpeed,
                                               .range = _config.bulletRange,
                                               .ownerEntityId = GetEntity()});
    co_await Recover(plan, late);
}

void JumperBossView::StandDown() {
    CrushingBoss::StandDown();
    _dashVfx.SetActive(false);
}

Vec2 JumperBossView::SpotTowardsHero(float distance) const {
    return Area().ClampPosition(Position() + TowardsHero() * distance, _config.bossRectInset);
}

} // namespace vg
