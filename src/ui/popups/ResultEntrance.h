#pragma once

#include "base/tasks/Task.h"

#include <vector>

namespace vg {

class Node;
struct WinLosePopupAnimationConfig;

/// How the result of a battle comes in, on the timings of `WinLosePopupAnimationConfig`: the ribbon grows, each
/// container slides up as it fades in, one after another, and then the buttons grow, one after another. Everything
/// runs on real time, so it plays while the battle stands still.
class ResultEntrance final {
public:
    /// The buttons should grow on nodes of their own, so that a press in mid-growth can't catch them at the wrong
    /// size. A container rests in the middle of its holder.
    ResultEntrance(const WinLosePopupAnimationConfig& config, Node& ribbon, std::vector<Node*> containers,
                   std::vector<Node*> buttons);

    /// Hides every part, ready to come in.
    void Reset();
    /// The ribbon and the containers.
    Task<> PlayParts();
    /// The buttons that are active.
    Task<> PlayButtons();
    /// One more container, brought in as the others are.
    Future<> SlideIn(Node& container) const;

private:
    Future<> Grow(Node& part, float duration) const;

    const WinLosePopupAnimationConfig& _config;
    Node& _ribbon;
    std::vector<Node*> _containers;
    std::vector<Node*> _buttons;
};

} // namespace vg
