#pragma once

namespace vg {

class Node;

/// A card on the trial tab from a feature above the side modes. It adds its card to the tab's column; its red dot is
/// its own, and the tab's dot speaks for the three ticket modes alone.
class ITrialCard {
public:
    virtual ~ITrialCard() = default;
    virtual void AddCard(Node& column) = 0;
};

} // namespace vg
