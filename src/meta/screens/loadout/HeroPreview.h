#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace vg {

class Animator;

/// Shows one hero's puppet on the kit's `<hero-stage>`.
class HeroPreview final : public Behaviour {
public:
    explicit HeroPreview(Node& node);

    /// Null, with the stage left empty, for a hero that has no puppet.
    Animator* Show(const std::string& heroId);
    Animator* ActiveAnimator() const { return _animator; }

    /// Shows the hero, who arrives and then goes on with `clip`.
    void PlaySpawnThen(const std::string& heroId, std::string clip);
    /// Cuts an arrival short.
    void Play(std::string_view clip);
    /// Shows the hero, who strikes a pose and then stands idle.
    void Present(const std::string& heroId);
    /// The hero on the stage vanishes for a moment, and is presented again in a burst of light.
    void PlayUnlock();

private:
    void EndSequence();
    Task<> Reappear();
    void PlayUnlockVFX();
    Task<> PlayInTurn(std::string first, std::string second);

    Node& _stand = Find("heroStand");
    std::string _heroId;
    Animator* _animator = nullptr;
    Task<> _sequence;
};

} // namespace vg
