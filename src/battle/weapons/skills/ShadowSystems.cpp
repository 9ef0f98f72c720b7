/*
 * Keeps a single shadow beside the hero, renews it on a cast and dismisses it when its time is
 * over. The summon system also tells the hero's shadow mode whether one is living, and the mimic
 * system makes the shadow follow the hero's state.
 */
#include "battle/weapons/skills/ShadowSystems.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "combat/components/HeroEvents.h"
#include "combat/shots/Cadence.h"
#include "combat/skills/ShadowClone.h"
#include "combat/skills/Summons.h"
#include "combat/views/IViewSpawner.h"
#include "core/messages/AudioMessages.h"

namespace vg {

void ShadowSummonSystem::OnUpdate(float deltaTime) {
    Summons::AdvanceVanishing(_world, _vanishing, deltaTime);
    // Runs before the trigger can return, so the mode is also updated when the skill is off. A
    // shadow summoned further down counts for it from the next update.
    for (auto [hero, ability, mode] : _modes) ShadowClone::UpdateMode(mode, ability, !_living.IsEmpty());

    const auto hero = _trigger.Poll();
    if (!hero) return;
    if (hero->isNewlyArmed) {
        GameLogger::Log("HEROES", "[Shadow] Ready. Cooldown {0}s", hero->gate.cooldown);
        if (hero->ability.shadowPermanent) SummonShadow(*hero);
    }

    for (std::size_t cast = 0; cast < hero->casts; ++cast) {
        SummonShadow(*hero);
        _deps.router.Publish(ShadowCastEvent{});
        _deps.router.Publish(PlaySfxEvent{SfxId::YukiShadow});
    }

    // Looked up after the casts, so a renewed timer already loses this update's time. A permanent
    // shadow's timer stands still.
    ShadowComponent* shadow = _living.Single();
    if (shadow && !hero->ability.shadowPermanent && TickTimer(shadow->timer, deltaTime, 0)) DespawnShadow();
}

void ShadowSummonSystem::SummonShadow(const SkillCaster& hero) {
    if (ShadowComponent* shadow = _living.Single()) {
        // Starts the time over instead of adding to it: with 3 of 10 seconds left, a cast makes it
        // 10, not 13.
        shadow->timer = ShadowClone::Lifetime(hero.ability);
    } else if (ShadowClone::Summon(_world, _deps.views, hero.entity, hero.ability)) {
        _world.Commit(); // Another cast in this update must find it.
        GameLogger::Log("HEROES", "[Shadow] Summoned");
    }
}

void ShadowSummonSystem::DespawnShadow() {
    Summons::Dismiss(_world, _living.First());
    GameLogger::Log("HEROES", "[Shadow] Duration ended; shadow dying.");
}

void ShadowMimicSystem::OnUpdate(float deltaTime) {
    if (const Entity hero = _hero.First())
        for (auto [clone, shadow] : _shadows) ShadowClone::Mimic(_world, clone, hero, deltaTime);
}

} // namespace vg
