#include "liveops/diceboard/ZadireduJailHandler.h"

#include "base/log/GameLogger.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduJailPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<JailDiceResult> ZadireduJailHandler::Show() {
    auto* popup = _deps.popups.GetOrLoad<ZadireduJailPopup>();
    if (!popup) co_return JailDiceResult{};
    const TaskSource<JailDiceResult> done;
    const Future<bool> shown = Spawn(popup->ShowUntilClosed({
        .AttemptsRemaining = _deps.data.GetData().jailAttemptsRemaining,
        .OnRoll = [scope = Handle<TaskScope>(*this), this, popup, done]() -> Future<> {
            if (!scope) return {};
            return Spawn(HandleRoll(popup, done));
        },
        .OnClose = Bind([done] { done.Complete(JailDiceResult{}); }),
    }));
    // A jail put away by any other means answers as a close.
    Spawn([](Future<bool> hidden, TaskSource<JailDiceResult> answer) -> Task<> {
        co_await hidden;
        answer.Complete(JailDiceResult{});
    }(shown, done));
    co_return co_await done;
}

Task<> ZadireduJailHandler::HandleRoll(Handle<ZadireduJailPopup> popup, TaskSource<JailDiceResult> done) {
    JailDiceResult result;
    for (;;) {
        result = _deps.service.RollJailDice();
        const int attempts = _deps.data.GetData().jailAttemptsRemaining;
        // The popup may go with its scene while the dice tumble.
        if (!popup) co_return;
        co_await popup->ShowResult(result, attempts);
        GameLogger::Log(ZadireduBoardService::Tag, "[Zadiredu] Jail roll: {0} & {1}, matched: {2}, attempts left: {3}",
                        result.Dice1, result.Dice2, result.Matched, attempts);
        // Closed meanwhile, as by the end of the event: the call has answered already.
        if (!done.IsPending()) co_return;
        if (result.Matched || attempts <= 0 || result.Dice1 == 0) break;
    }
    done.Complete(result);
    if (popup) popup->Hide();
}

} // namespace vg
