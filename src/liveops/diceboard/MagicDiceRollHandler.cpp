/*
 * Turns the picker's two callbacks into a single result that the caller can await. A face, a close
 * and the popup's disappearance all complete the same source, so the wait ends whichever way the
 * picker goes.
 */
#include "liveops/diceboard/MagicDiceRollHandler.h"

#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/MagicDicePopup.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<MagicDiceRollResult> MagicDiceRollHandler::TryRoll() {
    // The count as it stands when the picker opens.
    const int magicDice = _deps.data.GetData().magicDiceCount;
    auto* popup = _deps.popups.GetOrLoad<MagicDicePopup>();
    if (!popup) co_return MagicDiceRollResult{};
    const TaskSource<MagicDiceRollResult> done;
    const Future<bool> shown = Spawn(popup->ShowUntilClosed({
        .ThemeKey = _deps.board.ActiveThemeKey(),
        .DiceIcon = _deps.display.ToRewardItemData(Reward::EventMagicDie(1)).face.icon,
        .MagicDiceCount = magicDice,
        .OnNumberSelected = Bind([done](int value) {
            done.Complete(MagicDiceRollResult{.Status = MagicDiceRollStatus::Selected, .SelectedNumber = value});
        }),
        .OnClose = Bind([done] { done.Complete(MagicDiceRollResult{}); }),
    }));
    // The source and the future are passed as parameters, not captured: the coroutine keeps its
    // parameters, while this temporary lambda is destroyed at the end of the statement.
    Spawn([](Future<bool> hidden, TaskSource<MagicDiceRollResult> answer) -> Task<> {
        co_await hidden;
        // This also runs after a face was chosen, so the earlier answer has to stand.
        answer.Complete(MagicDiceRollResult{});
    }(shown, done));
    co_return co_await done;
}

} // namespace vg
