#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Router;
struct EvolutionCellData;
struct EvolutionViewSO;

/// A minor step or the major upgrade beside it.
struct EvolutionStep {
    int position = 0; ///< In `EvolutionTrack::cells`.
    bool isMajor = false;
};

/// A step of the evolution track was tapped.
struct EvolutionViewSelectedEvent {
    Node* transform = nullptr; ///< The row of the step.
    int itemIndex = 0;         ///< The row's place in the list, from the top.
    bool isMajor = false;
};

/// One row of the evolution screen: a minor step, perhaps a major upgrade, and perhaps the level that opens them.
class EvolutionCellView final : public Behaviour {
public:
    struct Deps {
        const EvolutionViewSO& look;
        Router& router;
    };
    EvolutionCellView(Node& node, Deps deps);

    /// `position` is the step's place in the track, `itemIndex` its row's place in the list.
    void Initialize(const EvolutionCellData& cell, int position, int itemIndex);
    /// Where on the screen the step's tooltip stands.
    Vec2 TooltipSpot(bool isMajor) const { return Find(isMajor ? "majorSpot" : "minorSpot").WorldPosition(); }
    /// Completes when the step has popped and taken on its colours; its shine goes on for a while.
    Task<> PlayUpgradeAnimation(bool isMajor);

private:
    Node& StepButton(bool isMajor) const { return isMajor ? _major : _minor; }
    void ShowMinor(const EvolutionCellData& cell);
    void ShowMajor(const EvolutionCellData& cell);

    Deps _deps;
    Node& _minor = Find("basicButton");
    Node& _major = Find("majorUpgradeButton");
    int _itemIndex = 0;
};

} // namespace vg
