/*
 * Turns the gear's three merge commands into plays of the shared merge machine, each pairing a
 * report built by the gear policy with that policy's traits. The subscriptions are kept in a
 * member, and their lambdas reach the machine through `this`.
 */
#include "meta/screens/MergeAnimationController.h"

#include "base/signals/Router.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/screens/MergeAnimationHandler.h"
#include "meta/screens/merge/EquipmentMergePolicy.h"
#include "meta/screens/merge/MergeAnimationPopup.h"

namespace vg {

MergeAnimationController::MergeAnimationController(Deps deps) : _deps(deps) {
    Router& router = _deps.router;
    // The lambdas capture this reference by reference, which binds them to the policy itself and
    // not to the local name. They stay valid after the constructor returns, for as long as the
    // policy lives.
    const EquipmentMergePolicy& gear = _deps.gear;
    _subscriptions.push_back(
        router.Subscribe<PlayMergeAllAnimationCommand>([this, &gear](const PlayMergeAllAnimationCommand& command) {
            _deps.machine.Play({gear.Report(command), gear.GetTraits()});
        }));
    _subscriptions.push_back(router.Subscribe<PlaySingleMergeAnimationCommand>(
        [this, &gear](const PlaySingleMergeAnimationCommand& command) {
            _deps.machine.Play({gear.Report(command.ConsumedItems, command.ResultItem), gear.GetTraits()});
        }));
    _subscriptions.push_back(router.Subscribe<PlayDoubleMergeAnimationCommand>(
        [this, &gear](const PlayDoubleMergeAnimationCommand& command) {
            _deps.machine.Play({gear.Report(command.ConsumedItems, command.ResultItem), gear.GetTraits()});
        }));
}

} // namespace vg
