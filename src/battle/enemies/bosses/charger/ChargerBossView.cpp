#include "battle/enemies/bosses/charger/ChargerBossView.h"

#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/charger/RockView.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace vg {

Task<> ChargerBossView::Fight() {
    co_await AwaitEntrance();
    const ChargerBossConfig& c = _config;
    co_await Cycle({{[this] { return Chase(); }, {c.chaseToChase, c.chaseToCharge, c.chaseToStomp}},
                    {[this] { return Charge(); }, {c.chargeToChase, c.chargeToCharge, c.chargeToStomp}},
                    {[this] { return Stomp(); }, {c.stompToChase, c.stompToCharge, c.stompToStomp}}},
                   static_cast<std::size_t>(c.initialState), Switch::NextFrame);
}

Task<> ChargerBossView::Chase() {
    Play("Boss_Charger_Walk", _config.chaseAnimationSpeed);
    return WalkAtHero(_config.chasePower, _config.chaseDuration);
}

Task<> ChargerBossView::Charge() {
    const Vec2 target = co_await TakeAim();

    const float seconds = _config.chargeVelocity > 0 ? Distance(Position(), target) / _config.chargeVelocity : 0;
    _indicator.FadeOut(_config.indicatorFadingDuration);
    _chargeIndicator.Show(target, _config.chargeRotRadius, seconds, Ease::OutCubic);
    // It stops turning to the hero for the rush, facing where it last saw them.
    Face(TowardsHero());
    // The run keeps the pace of the wind-up.
    PlayStretched("Boss_Charger_Run", _config.chargePreparationAnimationRefLength,
                  _config.chargePreparationAnimationLength);
    co_await Glide(target, seconds, _config.chargeRunEasing);

    _chargeIndicator.Hide();
    PlayStretched("Boss_Charger_Charge_End", _config.chargeEndAnimationRefLength, _config.chargeEndAnimationLength);
    _world.Publish(SpawnRotBurstRequest{_config.chargeBulletId, Position(), _config.chargeRotRadius,
                                        DamageContext::Default(Damage(_config.chargeRotDamageMultiplier))});
    co_await Wait(_config.chargeEndAnimationLength + _config.chargeRotDelay);
}

Task<Vec2> ChargerBossView::TakeAim() {
    const float length = _config.chargePreparationAnimationLength;
    PlayStretched("Boss_Charger_Charge_Start", _config.chargePreparationAnimationRefLength, length);
    std::optional<Vec2> locked;
    float reach = 0;
    co_await During(std::max(length, _config.indicatorLockingDuration), [&](Moment now) {
        const Vec2 way = locked.value_or(HeroPosition()) - Position();
        // Once the spot is locked the line only turns to it: its reach stays where it last found the hero.
        if (!locked) reach = Length(way) + _config.indicatorEdgeOffset;
        _indicator.Aim(_config, now.elapsed, way, reach);
        if (!locked && (now.elapsed >= length - _config.targetLockTimeBeforeEnd || now.progress == 1))
            locked = Area().ClampPosition(HeroPosition(), _config.bossRectInset);
    });
    co_return *locked;
}

Task<> ChargerBossView::Stomp() {
    Face(TowardsHero());
    PlayStretched("Boss_Charger_Stomp", _config.stompAnimationRefLength, _config.stompAnimationLength);
    co_await Wait(_config.stompDelay);
    int dropped = 0;
    for (int left = IsVerticalLevel() ? _config.verticalRockCount : _config.rockCount; left > 0; --left) {
        DropRock(dropped);
        if (left > 1) co_await Wait(_config.rockSpawnDelay);
    }
}

// A stomp brings down at most so many rocks; any beyond them still take their aim, and fall nowhere.
void ChargerBossView::DropRock(int& dropped) {
    const Vec2 target = CalculateRockTargetPosition();
    if (dropped == MaxRocks) return;
    // Rocks are not pooled: each is made for its fall, under the scene's root, so that it outlasts the boss.
    RockView& rock = Service<Scene>().Root().Instantiate(RockView::Prefab).Add<RockView>(_world);
    ++dropped;
    rock.StartFall(_config.rockSpawnHeight, _config.rockFallDuration,
                   {_config.rockBulletId, target, _config.rockDamageRadius,
                    DamageContext::Default(Damage(_config.rockDamageMultiplier))});
}

Vec2 ChargerBossView::CalculateRockTargetPosition() {
    const bool isAimed = _random.Chance(_config.rockPlayerHitChance);
    const Vec2 share{_random.Value(), _random.Value()};
    if (isAimed) return Rect{HeroPosition(), HeroPosition()}.Expanded(_config.rockPlayerHitOffset).PointAt(share);
    return Area().ClampPosition(Area().GetCurrentAreaBounds().PointAt(share));
}

} // namespace vg
