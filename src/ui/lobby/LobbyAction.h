#pragma once

#include "base/tasks/Task.h"
#include "core/actions/ILobbyActionProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vg {

class PanelGroup;

/// Lower runs first; equals run in the order in which they were queued. After the player's own progress and the
/// starter pack come, all of one rank, the rating prompt, the events' introductions, the offers and the piggy bank's
/// last chance, in the order in which their features are registered.
enum class LobbyPriority { Restore = -1, Progress, StarterPack, Later };

/// One thing that the lobby puts before the player, such as a popup or a tour.
struct LobbyStep {
    /// For the log.
    std::string name;
    LobbyPriority priority = LobbyPriority::Progress;
    std::function<Task<>()> body;
    /// How long the lobby stays blocked afterwards, in seconds.
    float pauseAfter = 0;
    /// Where a fault of the step is logged.
    std::string_view logTag = "LOBBY";
};

/// Runs a step with the lobby blocked. However the step ends, the lobby is released and the queue moves on.
class LobbyAction final : public IAction {
public:
    LobbyAction(PanelGroup& blocker, LobbyStep step) : _blocker(blocker), _step(std::move(step)) {}

    int Priority() const override { return static_cast<int>(_step.priority); }
    bool IsComplete() const override { return !_run.IsPending(); }
    void Execute() override;

private:
    PanelGroup& _blocker;
    LobbyStep _step;
    Future<> _run;
};

inline std::unique_ptr<IAction> MakeLobbyAction(PanelGroup& blocker, LobbyStep step) {
    return std::make_unique<LobbyAction>(blocker, std::move(step));
}

/// For a provider that has just one step to show.
inline LobbyActions OnlyLobbyAction(PanelGroup& blocker, LobbyStep step) {
    LobbyActions actions;
    actions.push_back(MakeLobbyAction(blocker, std::move(step)));
    return actions;
}

} // namespace vg
