#pragma once

#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Button;
class HeroUnlockProvider;
class IHeroAbilityActivator;
class Image;
class Input;
class IPauseController;
class Label;
struct HeroVisualConfig;

/// Shows the hero's skill and its cooldown, and asks for the skill on a tap or the space bar.
class ActiveSkillButton final : public Behaviour {
public:
    struct Deps {
        World& world;
        const HeroUnlockProvider& heroUnlock;
        const HeroVisualConfig& heroVisualConfig;
        const Input& input;
        const IPauseController& pause;
        IHeroAbilityActivator& activator;
    };
    ActiveSkillButton(Node& node, Deps deps);

private:
    void OnUpdate() override;
    void ShowHero(const std::string& heroId);
    void ShowCooldown(const ActiveSkillComponent& skill);
    void Activate();

    Deps _deps;
    Filter<ActiveSkillComponent, HeroAbilityComponent> _heroes{_deps.world, With<PlayerTagComponent>};
    Button& _button;
    Image& _cooldownOverlay;
    Label& _cooldownText;
    Node& _glow = Find("glow");
    std::string _lastHeroId;
    /// The seconds that the counter shows; -1 while the skill is ready.
    int _lastShownSeconds = -1;
};

} // namespace vg
