#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// A bonus game that covers the battle and its HUD. Most are built for each encounter, and so have nothing to reset;
/// the lucky train's serves every ride of a battle and sets itself up afresh for each.
class EncounterView : public Behaviour {
public:
    /// Removes a view's node when the guard goes.
    static Guard KeepOnScreen(Node& node);

protected:
    explicit EncounterView(Node& node) : Behaviour(node) {}

    /// Runs `action` whenever the named button is tapped.
    void OnTap(std::string_view button, std::function<void()> action);
};

} // namespace vg
