/*
 * Lines up item and bargain choices with the action manager. An item choice reuses an action that
 * the manager no longer holds, and a new one is made only when there is none; a bargain choice is
 * created anew each time.
 */
#include "battle/levelups/queue/ChoiceQueue.h"

#include "battle/levelups/bargain/BargainSelectionAction.h"
#include "battle/levelups/choice/CardSelectionAction.h"
#include "battle/levelups/choice/ItemSelectionPopup.h"
#include "core/actions/ActionManager.h"
#include "meta/model/loadout/IEvolutionMultiplierService.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {

ChoiceQueue::ChoiceQueue(Deps deps) : _deps(deps) {}
ChoiceQueue::~ChoiceQueue() = default;

void ChoiceQueue::OnGameplayActivated() { _deps.popups.GetOrLoad<ItemSelectionPopup>(); }

void ChoiceQueue::CreateStartingItemActions() {
    for (int left = _deps.evolution.GetStartingItemCount(); left > 0; --left) QueueLevelUp();
}

void ChoiceQueue::QueueCardSelection(std::string_view forcedQuality, bool rerollEnabled, int priority) {
    // An action still held must not be prepared again, since that would alter a choice waiting in
    // line.
    auto idle = std::ranges::find_if(_cards, [this](const auto& card) { return !_deps.actions.Holds(*card); });
    if (idle == _cards.end()) idle = _cards.insert(_cards.end(), _deps.cards.Create());
    (*idle)->Prepare(forcedQuality, rerollEnabled, priority);
    _deps.actions.AddAction(**idle);
}

void ChoiceQueue::QueueBargainSelection(int priority) { _deps.actions.AddAction(_deps.bargains.Create(priority)); }

} // namespace vg
