#pragma once

#include <functional>

namespace vg {

class Node;

/// A card on the trial tab from a feature above the side modes. It adds its card to the tab's column.
class ITrialCard {
public:
    virtual ~ITrialCard() = default;
    /// Gives what says whether the card wears its red dot, asked every frame.
    virtual std::function<bool()> AddCard(Node& column) = 0;
};

} // namespace vg
