#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace vg {

class Animator;

/// Shows one hero's puppet on the kit's `<hero-stage>`. Every sequence starts from the puppet's rest pose, and a new
/// one cuts short the one running.
class HeroPreview final : public Behaviour {
public:
    explicit HeroPreview(Node& node);

    /// Null, with the stage left empty, for a hero that has no puppet.
    Animator* Show(const std::string& heroId);
    Animator* ActiveAnimator() const { return _animator; }

    /// Shows the hero, who arrives and then goes on with `clip`. `hidden`: the puppet is out of sight until it starts
    /// to arrive.
    void PlaySpawnThen(const std::string& heroId, std::string clip, bool hidden = true);
    /// Cuts an arrival short.
    void Play(std::string_view clip);
    /// Back to the rest pose first, then `clip`.
    void PlayAfterReset(std::string clip);
    /// Shows the hero, who strikes a pose and then stands idle.
    void Present(const std::string& heroId);
    /// The hero on the stage vanishes for a moment, and is presented again in a burst of light.
    void PlayUnlock();
    /// Cuts the running sequence short, with the puppet in sight and left in the clip it is in.
    void EndSequence();

private:
    struct Entrance {
        std::string arrival;
        std::string then;
        bool hidden = true;
        float delay = 0;
        bool burst = false;
    };

    Task<> Enter(Entrance entrance);
    Task<> ResetThen(std::string clip);
    /// Starts the clip and waits for its length, or not at all when the puppet has no such clip.
    Future<> PlayThrough(std::string_view clip);
    void PlayUnlockVFX();

    Node& _stand = Find("heroStand");
    std::string _heroId;
    Animator* _animator = nullptr;
    Task<> _sequence;
};

} // namespace vg
