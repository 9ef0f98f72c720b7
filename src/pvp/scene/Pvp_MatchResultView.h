#pragma once

#include "base/signals/Signal.h"
#include "core/enums/LeagueType.h"
#include "engine/scene/Behaviour.h"
#include "pvp/scene/PvpHudRecords.h"

#include <functional>
#include <string_view>

namespace vg {

/// The panel at a match's end: victory or defeat, the league, both sides with their ratings and the change the match
/// brings, which it then counts into the ratings. Its confirm button hands the result back once; a result that could
/// not be sent is answered in its dialog.
class Pvp_MatchResultView final : public Behaviour {
public:
    Pvp_MatchResultView(Node& node, const PvpUiFlowConfig& config);

    Signal<> LearnedSkillsClicked;

    /// Fills the panel, shows it, and takes the action that its confirm button runs.
    void Prime(const Pvp_MatchResultModel& model, std::function<void()> onConfirm);
    /// Counts the ratings on by their changes, once the panel has been open `openDuration` and the configured delay.
    void PlayRatingCountDelayed(float openDuration);
    /// The only way on from a result that could not be sent: try again, or give it up.
    void ShowSubmitFailed(std::function<void()> onRetry, std::function<void()> onAbandon);

private:
    /// Its name and its icon; a league without an icon shows only its name.
    void ShowLeague(LeagueType league);
    void SetRating(std::string_view side, int total, int change);
    Task<> CountRatings(float delay);
    void OnConfirmClicked();
    void AnswerSubmitFailed(bool retry);

    const PvpUiFlowConfig& _config;
    std::function<void()> _onConfirm;
    std::function<void()> _onRetry;
    std::function<void()> _onAbandon;
    int _blueRating = 0;
    int _blueDelta = 0;
    int _redRating = 0;
    int _redDelta = 0;
};

} // namespace vg
