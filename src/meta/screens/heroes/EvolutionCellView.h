#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"

namespace vg {

struct EvolutionCellData;
struct EvolutionViewSO;

/// A minor step or the major upgrade beside it.
struct EvolutionStep {
    int position = 0; ///< In `EvolutionTrack::cells`.
    bool isMajor = false;
};

/// One row of the evolution screen: a minor step, perhaps a major upgrade, and perhaps the level that opens them.
class EvolutionCellView final : public Behaviour {
public:
    struct Deps {
        const EvolutionViewSO& look;
    };
    EvolutionCellView(Node& node, Deps deps);

    void Initialize(const EvolutionCellData& cell, int position);
    /// Where on the screen the step's tooltip stands.
    Vec2 TooltipSpot(bool isMajor) const { return Find(isMajor ? "majorSpot" : "minorSpot").WorldPosition(); }
    /// Completes when the step has popped and taken on its colours; its shine goes on for a while.
    Task<> PlayUpgradeAnimation(bool isMajor);

    Signal<EvolutionStep> OnStepClicked;

private:
    Node& StepButton(bool isMajor) const { return isMajor ? _major : _minor; }
    void ShowMinor(const EvolutionCellData& cell);
    void ShowMajor(const EvolutionCellData& cell);

    Deps _deps;
    Node& _minor = Find("basicButton");
    Node& _major = Find("majorUpgradeButton");
    int _position = 0;
};

} // namespace vg
