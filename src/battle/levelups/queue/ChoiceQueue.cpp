#include "battle/levelups/queue/ChoiceQueue.h"

#include "battle/levelups/bargain/BargainSelectionAction.h"
#include "battle/levelups/choice/CardSelectionAction.h"
#include "battle/levelups/choice/ItemSelectionPopup.h"
#include "core/actions/ActionManager.h"
#include "meta/model/loadout/IEvolutionMultiplierService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

void ChoiceQueue::OnGameplayActivated() { _deps.popups.GetOrLoad<ItemSelectionPopup>(PopupKeys::ItemSelectionPopup); }

void ChoiceQueue::CreateStartingItemActions() {
    for (int left = _deps.evolution.GetStartingItemCount(); left > 0; --left) QueueLevelUp();
}

void ChoiceQueue::QueueCardSelection(std::string_view forcedQuality, bool rerollEnabled, int priority) {
    _deps.actions.AddAction(_deps.cards.Create(std::string(forcedQuality), rerollEnabled, priority));
}

void ChoiceQueue::QueueBargainSelection(int priority) { _deps.actions.AddAction(_deps.bargains.Create(priority)); }

} // namespace vg
