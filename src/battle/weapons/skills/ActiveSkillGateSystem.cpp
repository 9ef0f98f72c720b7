/*
 * Turns presses of the skill button into fired requests, at the pace of the cooldown gate on the
 * hero. The system of a skill then takes those requests through its trigger, which also hands that
 * skill's cooldown to the gate.
 */
#include "battle/weapons/skills/ActiveSkillGateSystem.h"

#include "base/log/GameLogger.h"
#include "combat/skills/SkillGate.h"

namespace vg {

void ActiveSkillGateSystem::OnUpdate(float deltaTime) {
    ActiveSkillComponent* gate = _hero.Single();
    if (!gate) return;
    SkillGate::CoolDown(gate->timer, deltaTime);

    for (auto presses = _world.Consume<ActivateHeroAbilityRequest>().size(); presses > 0; --presses) {
        // The first refusal ends the batch: Consume has already taken all presses, so the rest are
        // gone too.
        if (!SkillGate::TryPass(*gate)) break;
        _world.Publish(ActiveSkillFiredRequest{});
        if (auto* statistics = _world.Find<GameDataComponent>(_hero.First())) ++statistics->heroSkillUseCount;
        GameLogger::Log("HEROES", "[ActiveSkill] Fired. Cooldown {0}s", gate->cooldown);
    }
}

std::optional<SkillCaster> SkillTrigger::Poll() {
    if (_hero.IsEmpty()) return {};
    auto [hero, ability, gate, movement] = *_hero.begin();
    // Returns before Consume, so the trigger of a switched-off skill takes no casts from
    // another's.
    if (!(ability.*_enabled)) return {};
    return SkillCaster{.entity = hero,
                       .position = movement.worldPosition,
                       .ability = ability,
                       .gate = gate,
                       .isNewlyArmed = SkillGate::Arm(gate, ability.*_cooldown),
                       .casts = _world.Consume<ActiveSkillFiredRequest>().size()};
}

} // namespace vg
