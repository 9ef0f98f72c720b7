#pragma once

namespace vg {

/// Asks for the hero's skill, which goes off if its cooldown is over. The battle asks by itself under auto-play, and
/// the skill button asks on a tap.
class IHeroAbilityActivator {
public:
    virtual ~IHeroAbilityActivator() = default;

    virtual void OnActivateHeroAbility() = 0;
};

} // namespace vg
