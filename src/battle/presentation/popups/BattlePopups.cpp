/*
 * Opens each popup through the shared loader and turns its closing into a result for the caller.
 * The three revival popups go through AskRevival and Ask, which wait for the popup to close and
 * then read its decision; the others just pass on or await the loader's task. Where a revival
 * popup can't be shown, the answer is RevivalMethod::None.
 */
#include "battle/presentation/popups/BattlePopups.h"

#include "battle/context/AcquisitionLog.h"
#include "battle/levelups/acquired/ObtainedItemsPopup.h"
#include "battle/presentation/popups/BossResumePopup.h"
#include "battle/presentation/popups/RevivalPopups.h"
#include "battle/presentation/popups/WinLosePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

template <class T, class Answer> Task<Answer> DecisionOf(Handle<T> popup, Task<bool> showing, Answer unanswered) {
    // The await binds before the conditional: the decision is read only after the popup has
    // closed, and only if it was shown, so a null handle isn't touched on the failing path.
    co_return co_await std::move(showing) ? popup->Decision() : unanswered;
}

/// Gives the popup's decision once it has closed, or `unanswered` when it couldn't be shown.
template <KeyedPopup T, class Answer>
Task<Answer> Ask(PopupLoader& popups, typename T::PopupData data, Answer unanswered) {
    Task<bool> showing = popups.ShowUntilClosed<T>(std::move(data));
    // The handle is taken only from the cache, so a popup that failed to load isn't loaded a
    // second time here.
    return DecisionOf<T>(popups.IsCached(T::Key) ? popups.GetOrLoad<T>() : nullptr, std::move(showing), unanswered);
}

/// A revival popup that has loaded counts as seen.
template <KeyedPopup T> Task<RevivalMethod> AskRevival(PopupLoader& popups, typename T::PopupData data) {
    // This has to come before Ask, which moves the data and its callback away.
    if (popups.GetOrLoad<T>() && data.onViewed) data.onViewed();
    return Ask<T>(popups, std::move(data), RevivalMethod::None);
}

} // namespace

Task<RevivalMethod> BattlePopups::ShowRevival(RevivalPopupData data) {
    return AskRevival<RevivalPopup>(_deps.popups, std::move(data));
}

Task<RevivalMethod> BattlePopups::ShowRevivalAdFree(RevivalAdFreePopupData data) {
    return AskRevival<RevivalAdFreePopup>(_deps.popups, std::move(data));
}

Task<RevivalMethod> BattlePopups::ShowRevivalPack(RevivalPackPopupData data) {
    return AskRevival<RevivalPackPopup>(_deps.popups, std::move(data));
}

Task<> BattlePopups::ShowBossResume(BossResumePopupData data) {
    // The loader's result is dropped: the caller learns only that the wait is over.
    co_await _deps.popups.ShowUntilClosed<BossResumePopup>(std::move(data));
}

Task<bool> BattlePopups::ShowWinLose(WinLosePopupData data) {
    return _deps.popups.ShowUntilClosed<WinLosePopup>(std::move(data));
}

Task<> BattlePopups::ShowObtainedItems() {
    // The qualifier is needed, since the plain name would find this member function instead of the
    // free one.
    co_await vg::ShowObtainedItems(_deps.popups, _deps.acquisitions, _deps.tables);
}

} // namespace vg
