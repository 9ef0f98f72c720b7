/*
 * Feeds merges to one popup, whichever side they come from. The rune commands arrive through the
 * router, are turned into a report by the rune policy and carry their sender's `OnComplete` along.
 * Gear merges come in by a direct call of `Play`, without such a callback. Both meet in `Play`, so
 * there is a single place that decides between starting and restarting the animation.
 */
#include "meta/screens/MergeAnimationHandler.h"

#include "base/signals/Router.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/screens/merge/MergeAnimationPopup.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

MergeAnimationHandler::MergeAnimationHandler(Deps deps) : _deps(deps) {
    Router& router = _deps.router;
    const RuneMergePolicy& runes = _deps.runes;
    _subscriptions.push_back(router.Subscribe<PlayRuneMergeAllAnimationCommand>(
        [this, &runes](const PlayRuneMergeAllAnimationCommand& command) {
            Play({runes.Report(command), runes.GetTraits(), command.OnComplete});
        }));
    _subscriptions.push_back(router.Subscribe<PlayDoubleRuneMergeAnimationCommand>(
        [this, &runes](const PlayDoubleRuneMergeAnimationCommand& command) {
            Play({runes.Report(command.ConsumedRunes, command.ResultRune), runes.GetTraits(), command.OnComplete});
        }));
    _subscriptions.push_back(router.Subscribe<PlayTripleRuneMergeAnimationCommand>(
        [this, &runes](const PlayTripleRuneMergeAnimationCommand& command) {
            Play({runes.Report(command.ConsumedRunes, command.ResultRune), runes.GetTraits(), command.OnComplete});
        }));
}

// Takes the data by value, so that it can be moved into whichever call is made. When the popup
// can't be had, nothing is played.
void MergeAnimationHandler::Play(MergeAnimationPopupData data) const {
    MergeAnimationPopup* machine = _deps.popups.GetOrLoad<MergeAnimationPopup>();
    if (!machine) return;
    if (machine->IsShowing())
        machine->Refresh(std::move(data));
    else
        machine->Show(std::move(data));
}

} // namespace vg
