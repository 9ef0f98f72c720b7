#pragma once

#include "battle/presentation/hud/ICanvasVisibilityReporter.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// For developers: a panel of statistics, hidden until a developer shows it. The popup canvas stays on while it shows.
class StatsDebugView final : public Behaviour, public ICanvasVisibilityReporter {
public:
    explicit StatsDebugView(Node& node) : Behaviour(node) { _debugView.SetActive(false); }

    bool IsVisible() const override { return _debugView.IsActiveSelf(); }
    Node& GetDebugView() const { return _debugView; }

private:
    Node& _debugView = Find("debugView");
};

} // namespace vg
