#include "battle/levelups/train/LuckyTrainStates.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "battle/levelups/train/LuckyTrainPopup.h"

namespace vg {

void SpawnState::Enter() { popup.PlayIdle(); }

void SelectedState::Enter() {
    // The state is chosen by the outcome, so this is only a guard: the show still plays its own outcome.
    if (popup.PredeterminedReward() != _reward)
        GameLogger::LogWarning("LUCKTRAIN", "[LuckyTrainState] X{0} state entered but predetermined outcome is {1}!",
                               static_cast<int>(_reward), EnumName(popup.PredeterminedReward()));
    popup.PlayOutcome(_reward);
}

void SelectedState::Exit(bool skipToEnd) {
    if (skipToEnd)
        popup.ShowOutcomeAtOnce();
    else
        popup.StopShow();
}

LuckyTrainStates MakeLuckyTrainStates(LuckyTrainPopup& popup) {
    return {std::make_unique<SpawnState>(popup), std::make_unique<X1SelectedState>(popup),
            std::make_unique<X3SelectedState>(popup), std::make_unique<X5SelectedState>(popup)};
}

LuckyTrainState SelectedStateFor(LuckyTrainReward reward) {
    switch (reward) {
    case LuckyTrainReward::ThreeReward: return LuckyTrainState::X3Selected;
    case LuckyTrainReward::FiveReward: return LuckyTrainState::X5Selected;
    default: return LuckyTrainState::X1Selected;
    }
}

} // namespace vg
