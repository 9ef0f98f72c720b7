#pragma once

#include "core/actions/IAction.h"

#include <memory>
#include <vector>

namespace vg {

class PanelGroup;

/// Why the lobby asks for steps: it has just opened, or the player is back from a run.
enum class ActionTriggerSource { LobbyOpen, AfterGame };

using LobbyActions = std::vector<std::unique_ptr<IAction>>;

/// A feature with steps to show when the lobby opens or the player comes back to it.
class ILobbyActionProvider {
public:
    virtual ~ILobbyActionProvider() = default;

    /// `blocker` is the lobby's input, which a step may switch off while it runs.
    virtual LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) = 0;
};

} // namespace vg
