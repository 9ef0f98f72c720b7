#pragma once

#include "combat/components/RevivalSource.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// All that sparkles on a hero: heals, its shield, its skills, its fall and its return. Each effect is a node of the
/// hero's prefab, which is shown for its "data-duration" after its "data-delay".
class HeroEffects final : public Behaviour {
public:
    explicit HeroEffects(Node& node);

    /// From 1, a few coins, to 3. Anything else scatters none.
    void PlayCoinBurst(int index);
    void PlayRevival(RevivalSource source);

private:
    enum class Clock { Game, Real };

    /// Calls `answer(event)` for the router's events of that type that concern this hero.
    template <class Event> void On(auto answer);
    void OnUpdate() override;
    /// An effect that is still showing carries on.
    void Play(Node& effect, Clock clock);
    Task<> ShowAsync(Handle<Node> effect, Clock clock);

    Node& _invulnerabilityVfx = Find("invulnerabilityVfx");
    float _invulnerabilityTimer = 0;
};

} // namespace vg
