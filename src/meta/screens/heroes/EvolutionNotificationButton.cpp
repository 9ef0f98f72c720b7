/*
 * Keeps a badge in step with the evolution controller's list: the list is read once at start and
 * again on each change signal.
 */
#include "meta/screens/heroes/EvolutionNotificationButton.h"

#include "base/log/GameLogger.h"
#include "meta/screens/heroes/EvolutionController.h"

namespace vg {

EvolutionNotificationButton::EvolutionNotificationButton(Node& node, EvolutionController* evolutionController)
    : Behaviour(node), _evolutionController(evolutionController) {}

void EvolutionNotificationButton::OnStart() {
    // Both checks come before the subscription, so without a controller or a badge the button logs
    // a line and stays idle.
    if (!_evolutionController)
        return GameLogger::LogWarning("UI", "[EvolutionNotificationButton] EvolutionController is not assigned");
    if (!_notificationBadge)
        return GameLogger::LogError("UI", "[EvolutionNotificationButton] Notification badge is not assigned");
    _notificationBadge->SetActive(false);
    Listen(_evolutionController->OnEvolutionListChanged, this, &EvolutionNotificationButton::OnEvolutionListChanged);
    // The signal tells of later changes alone, so the list as it stands now has to be read here.
    UpdateNotificationState(_evolutionController->Evolutions());
}

void EvolutionNotificationButton::OnEvolutionListChanged(const std::vector<EvolutionCellData>& list) {
    UpdateNotificationState(list);
}

void EvolutionNotificationButton::UpdateNotificationState(const std::vector<EvolutionCellData>& list) {
    // This method is public and can be called without a badge, whatever OnStart found.
    if (!_notificationBadge) return;
    _notificationBadge->SetActive(CanBuyAny(list));
}

} // namespace vg
