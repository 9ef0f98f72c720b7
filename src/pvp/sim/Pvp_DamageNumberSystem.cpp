/*
 * Drains the frame's damage number requests and hands each to the display with a style, a position
 * and a time stamp. Without a display the requests are still consumed, but neither numbers nor
 * sounds follow. The numbers and the hit sound's gap share one running clock.
 */
#include "pvp/sim/Pvp_DamageNumberSystem.h"

#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"
#include "pvp/sim/IPvpDamageNumbers.h"

namespace vg {

DamageType Pvp_DamageNumberSystem::StyleOf(const DamageContext& hit) {
    using enum DamageType;
    // The first match wins: a hit both burning and frozen shows as Fire, or as FireCrit when
    // isElementalCrit is set. An elemental crit with none of the four ailments falls through to
    // the last line.
    if (hit.isDodged) return Dodge;
    if (hit.isExecute) return Execute;
    if (hit.isSavage) return Savage;
    if (hit.isElementalCrit) {
        if (hit.isBurning) return FireCrit;
        if (hit.isPoisoned) return PoisonCrit;
        if (hit.isFrozen) return FrostCrit;
        if (hit.isShocked) return ShockingCrit;
    }
    if (hit.isBurning) return Fire;
    if (hit.isPoisoned) return Poison;
    if (hit.isFrozen) return Frost;
    if (hit.isShocked) return Shocking;
    return hit.isCritical ? Critical : Regular;
}

void Pvp_DamageNumberSystem::OnUpdate(float deltaTime) {
    // The numbers live on the frame's clock: they fade while the match is paused too.
    _clock += deltaTime;
    if (!_numbers) {
        _world.Consume<DamageNumberRequest>();
        return;
    }
    if (const Entity first = _fighters.First())
        _numbers->SetBaseDamage(_world.Get<DamageStatComponent>(first).baseValue);
    for (const DamageNumberRequest& request : _world.Consume<DamageNumberRequest>()) {
        PlayHitSound(request.context);
        _numbers->Show({.damage = request.context.finalDamage,
                        .style = StyleOf(request.context),
                        .position = request.position,
                        .time = _clock});
    }
}

void Pvp_DamageNumberSystem::PlayHitSound(const DamageContext& hit) {
    // Hits of one frame share a clock value, so no more than one of them sounds. After a sound at
    // 1.00, a hit at 1.04 is silent and one at 1.06 plays.
    if (hit.IsDoTDamage() || hit.isDodged || _clock <= _lastHitSound + HitSoundGap) return;
    _lastHitSound = _clock;
    _router.Publish(PlaySfxEvent{hit.isBaseballBat ? SfxId::BaseballHit : SfxId::EnemyHit, 0.4f});
}

} // namespace vg
