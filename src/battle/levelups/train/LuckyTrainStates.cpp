#include "battle/levelups/train/LuckyTrainStates.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "battle/levelups/train/LuckyTrainPopup.h"

namespace vg {

void SpawnState::Enter() { popup.PlayIdle(); }

void SelectedState::Enter() {
    // The state is chosen by the outcome, so this is only a guard: the show still plays its own outcome.
    const LuckyTrainReward outcome = popup.PredeterminedReward();
    if (outcome != _reward) {
        const std::string_view shown = EnumName(outcome);
        switch (_reward) {
        case LuckyTrainReward::OneReward:
            GameLogger::LogWarning("LUCKTRAIN", "[LuckyTrainState] X1 state entered but predetermined outcome is {0}!",
                                   shown);
            break;
        case LuckyTrainReward::ThreeReward:
            GameLogger::LogWarning("LUCKTRAIN", "[LuckyTrainState] X3 state entered but predetermined outcome is {0}!",
                                   shown);
            break;
        case LuckyTrainReward::FiveReward:
            GameLogger::LogWarning("LUCKTRAIN", "[LuckyTrainState] X5 state entered but predetermined outcome is {0}!",
                                   shown);
            break;
        }
    }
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
