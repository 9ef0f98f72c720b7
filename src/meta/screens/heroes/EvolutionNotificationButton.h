#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class EvolutionController;
struct EvolutionCellData;

/// The evolution tab's red dot, lit while a step of either kind is on sale that the player can pay for. It follows the
/// controller's step list each time the list is built again.
class EvolutionNotificationButton final : public Behaviour {
public:
    EvolutionNotificationButton(Node& node, EvolutionController* evolutionController);

    void UpdateNotificationState(const std::vector<EvolutionCellData>& list);

private:
    void OnStart() override;
    void OnEvolutionListChanged(const std::vector<EvolutionCellData>& list);

    EvolutionController* _evolutionController;
    Node* _notificationBadge = GetNode().TryFind("redDot");
};

} // namespace vg
