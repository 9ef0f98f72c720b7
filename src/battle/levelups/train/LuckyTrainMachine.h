#pragma once

#include "battle/levelups/train/LuckyTrainUtil.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

class Animator;

/// The show in the middle of the ring. The engine starts, and its wheel climbs from x1 to the outcome, with a few tries
/// that fall short on the way, while the driver dances ever faster.
class LuckyTrainMachine final : public Behaviour {
public:
    struct Cues {
        /// The wheel has reached x3 or x5.
        std::function<void(LuckyTrainReward)> onStageReached;
        std::function<void()> onOutcomeShown;
    };
    explicit LuckyTrainMachine(Node& node);

    /// Back at rest, as before a ride.
    void Reset();
    /// Gives the seconds until the outcome shows.
    float Run(LuckyTrainReward outcome, const LuckTrainAnimationConfig& config, Random& random, const Cues& cues);
    /// Cuts the run short, without its cues.
    void ShowOutcome();
    /// Stops the run where it stands, without its cues.
    void Stop() { _timeline.Stop(); }

private:
    void PlayNext(Animator& animator, std::string_view clip, float share = 1);
    void Wait(float seconds);

    LuckyTrainReward _outcome = LuckyTrainReward::OneReward;
    Animator& _machine;
    Animator& _wheel;
    Animator& _character;
    Tween _timeline;
    float _length = 0;
};

} // namespace vg
