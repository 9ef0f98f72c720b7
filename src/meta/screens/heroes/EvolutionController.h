#pragma once

#include "meta/model/items/EvolutionTrack.h"
#include "meta/screens/heroes/EvolutionCellView.h"

namespace vg {

class EvolutionListAdapter;
class EvolutionRepo;
class EvolutionTooltipView;
class InventoryDataRepo;
class MetaProgressionService;
class Router;
struct EvolutionUpdateEvent;

/// The menu's evolution tab: the track of steps, and the tooltip that sells them.
class EvolutionController final : public Behaviour {
public:
    struct Deps {
        MetaProgressionService& progression;
        EvolutionRepo& evolution;
        InventoryDataRepo& inventory;
        Router& router;
    };
    EvolutionController(Node& node, Deps deps);

    bool HasAnyNotification() const { return _canBuyAny; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void UpdateEvolutionList();
    void OpenTooltip(EvolutionStep step);
    void Buy(EvolutionStep step);
    Task<> CelebratePurchase(EvolutionUpdateEvent purchase);

    Deps _deps;
    EvolutionListAdapter& _list;
    EvolutionTooltipView& _tooltip;
    Node& _clickBlocker = Find("clickBlocker");
    EvolutionTrack _track;
    bool _canBuyAny = false;
    bool _isShown = false;
};

} // namespace vg
