#pragma once

#include "meta/screens/heroes/EvolutionCellView.h"

namespace vg {

class Router;

/// The bubble above a step, which says what the step gives and sells it.
class EvolutionTooltipView final : public Behaviour {
public:
    /// Closes on every `HideTooltipCommand`.
    EvolutionTooltipView(Node& node, Router& router);

    void Show(EvolutionStep step);
    void Hide() { GetNode().SetActive(false); }
    bool IsOpen() const { return GetNode().IsActiveSelf(); }
    /// The step that it was last shown for.
    EvolutionStep Step() const { return _step; }

    /// Fills it in from that step's row.
    void Describe(const EvolutionCellData& cell);

    Signal<EvolutionStep> OnBuyClicked;

private:
    EvolutionStep _step;
};

} // namespace vg
