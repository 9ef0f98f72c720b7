#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// A bonus game that covers the battle and its HUD. One is built for each encounter, so none has anything to reset.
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
