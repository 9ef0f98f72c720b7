/*
 * Turns a drawn outcome into one timeline of clips for the engine, the wheel and the driver. Run
 * walks the Stages table up to the outcome and returns the seconds it has queued, so that the
 * caller can time other effects to the show. A run that plays out and a run cut short both end in
 * ShowOutcome, but the outcome's cue fires only in the first.
 */
#include "battle/levelups/train/LuckyTrainMachine.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "config/visuals/LuckyTrainVisuals.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace vg {

namespace {

/// The clips of one step of the wheel.
struct WheelStage {
    LuckyTrainReward reward;
    std::string_view arrival;
    std::string_view dance;
    std::string_view tryForMore;
    std::string_view wheelSuccess;
    std::string_view characterSuccess;
};

// Run climbs the rows in order, so they must go from the lowest reward up. An empty arrival marks
// the row where the wheel starts; the last row needs no tryForMore because the climb ends there.
// Timeline callbacks keep references to these rows, which works because the table is static.
constexpr WheelStage Stages[] = {
    {LuckyTrainReward::OneReward, "", "x1Dance", "wheelX1ToX1TryAnimation", "wheelX1Success", "characterX1Success"},
    {LuckyTrainReward::ThreeReward, "wheelX1ToX3SuccessAnimation", "x3Dance", "wheelX3ToX3TryAnimation",
     "wheelX3Success", "characterX3Success"},
    {LuckyTrainReward::FiveReward, "wheelX3ToX5SuccessAnimation", "x5Dance", "", "wheelX5Success",
     "characterX5Success"},
};

} // namespace

LuckyTrainMachine::LuckyTrainMachine(Node& node)
    : Behaviour(node),
      _machine(Find<Animator>("machine")),
      _wheel(Find<Animator>("wheel")),
      _character(Find<Animator>("character")) {}

void LuckyTrainMachine::Reset() {
    _timeline.Stop();
    _length = 0;
    _machine.Play("machineIdle");
    _wheel.Play("wheelIdleAnimation");
    _character.Play("characterAnimation");
}

float LuckyTrainMachine::Run(LuckyTrainReward outcome, const LuckTrainAnimationConfig& config, Random& random,
                             const Cues& cues) {
    _outcome = outcome;
    _length = 0;
    _timeline = Tweens::Sequence(GetNode()).Unscaled();
    std::vector<int> retries;
    for (const WheelStage& stage : Stages) {
        const auto dance = [this, &stage] { _character.Play(stage.dance); };
        const bool isFirst = stage.arrival.empty();
        if (isFirst) {
            dance();
            PlayNext(_machine, "machineStart");
        } else {
            // Half the arrival plays, the dance changes, and the other half follows: with a 2 s
            // clip the dance starts after 1 s and the stage is cued after 2 s.
            PlayNext(_wheel, stage.arrival, 0.5f);
            _timeline.Call(dance);
            Wait(_wheel.ClipLength(stage.arrival) / 2);
            _timeline.Call([cues, &stage] { cues.onStageReached(stage.reward); });
        }

        // The first stage teases even when nothing more is to come.
        if (isFirst || stage.reward != _outcome) {
            retries.push_back(random.Range(config.minRetryCount, config.maxRetryCount + 1));
            for (int tries = retries.back(); tries > 0; --tries) PlayNext(_wheel, stage.tryForMore);
        }
        if (stage.reward == _outcome) break;
    }
    // A ride to x1 or x3 has one entry in retries and a ride to x5 has two: front for the x1
    // stage, back for the x3 stage.
    if (_outcome == LuckyTrainReward::FiveReward)
        GameLogger::Log("LUCKTRAIN",
                        "[LuckyTrainState] Entered X5 Selected state - X1→X3: {0} retries, X3→X5: {1} retries",
                        retries.front(), retries.back());
    else if (_outcome == LuckyTrainReward::ThreeReward)
        GameLogger::Log("LUCKTRAIN", "[LuckyTrainState] Entered X3 Selected state - {0} retries", retries.front());
    else
        GameLogger::Log("LUCKTRAIN", "[LuckyTrainState] Entered X1 Selected state - {0} retries", retries.front());
    _timeline.OnComplete([this, cues] {
        ShowOutcome();
        cues.onOutcomeShown();
    });
    return _length;
}

void LuckyTrainMachine::ShowOutcome() {
    _timeline.Stop();
    // The search result is used unchecked, so every reward that can be drawn needs a row in
    // Stages.
    const WheelStage& stage = *std::ranges::find(Stages, _outcome, &WheelStage::reward);
    _machine.Play("machineFinish");
    _wheel.Play(stage.wheelSuccess);
    _character.Play(stage.characterSuccess);
}

void LuckyTrainMachine::PlayNext(Animator& animator, std::string_view clip, float share) {
    _timeline.Call([&animator, clip] { animator.Play(clip); });
    Wait(animator.ClipLength(clip) * share);
}

void LuckyTrainMachine::Wait(float seconds) {
    _timeline.Wait(seconds);
    _length += seconds;
}

} // namespace vg
