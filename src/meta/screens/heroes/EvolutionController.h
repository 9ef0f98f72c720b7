#pragma once

#include "base/signals/Signal.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/screens/heroes/EvolutionCellView.h"

#include <vector>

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

    /// The tab's red dot follows `OnEvolutionListChanged`.
    static constexpr bool LightsItsOwnTabDot = true;

    /// The steps as the list shows them, the last step first; none before the first build.
    const std::vector<EvolutionCellData>& Evolutions() const { return _reversedEvolutions; }
    /// Builds the step list again from the progress and the coins, and tells `OnEvolutionListChanged`.
    void UpdateEvolutionList();
    /// Gives the list its steps, sizes the lines behind them, and perhaps brings the next step to buy into the middle.
    void UpdateAdapter(bool shouldScroll);
    /// Only gives the list its steps.
    void UpdateAdapterData();

    /// After every build of the step list, with the steps as the list shows them.
    Signal<std::vector<EvolutionCellData>> OnEvolutionListChanged;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnDataChanged();
    void OnEvolutionViewSelected(const EvolutionViewSelectedEvent& selected);
    void OpenTooltip(EvolutionStep step);
    void Buy(EvolutionStep step);
    Task<> CelebratePurchase(EvolutionUpdateEvent purchase);

    Deps _deps;
    EvolutionListAdapter& _list;
    EvolutionTooltipView& _tooltip;
    Node& _clickBlocker = Find("clickBlocker");
    EvolutionTrack _track;
    std::vector<EvolutionCellData> _reversedEvolutions;
    bool _isBuilt = false;
    bool _isShown = false;
};

} // namespace vg
