#pragma once

#include "pvp/sim/PvpMatch.h"

#include <functional>
#include <optional>

namespace vg {

/// Stands in for the screens of a match: its flows end at once, and a death plays for as many frames as a test says.
class ScriptedPresenter final : public IPvpMatchPresenter {
public:
    bool IsDeathPresentationPending() const override { return deathFramesLeft > 0; }
    void OnRoundEnded(int) override { ++roundsEnded; }
    void OnMatchEnded(bool isVictory) override { victory = isVictory; }

    int deathFramesLeft = 0;
    int roundsEnded = 0;
    std::optional<bool> victory;
};

/// Gives each frame its time; it may pause, slow or hold a death on the way.
using FrameScript = std::function<float(PvpMatch&, int frame)>;

/// A frame of `count` whole steps, and a little more, so that the float sum never falls short of a step.
inline float Steps(float count) { return count / 60.f + 0.0001f; }

/// Plays a started match to its end, as a scene would, with the presenter's flows ending at once.
inline void PlayFrames(PvpMatch& match, ScriptedPresenter& presenter, const FrameScript& nextFrame,
                       int maxFrames = 400000) {
    for (int frame = 0; frame < maxFrames && match.Phase() != Pvp_FlowPhase::Ended; ++frame) {
        if (match.Phase() == Pvp_FlowPhase::MatchIntro) match.BeginRound();
        if (match.Phase() == Pvp_FlowPhase::RoundTransition) {
            match.RespawnRound();
            match.BeginRound();
        }
        if (presenter.deathFramesLeft > 0) --presenter.deathFramesLeft;
        const float frameTime = nextFrame(match, frame);
        match.Frame(frameTime * match.TimeScale());
        match.LateFrame(frameTime);
    }
}

} // namespace vg
