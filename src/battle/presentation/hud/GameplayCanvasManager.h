#pragma once

#include "battle/presentation/hud/ICanvasVisibilityReporter.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class IPauseController;
class PopupLoader;

/// Keeps the battle's popup canvas off while nothing needs it: on while a popup is open or while one of the canvas's
/// own pieces says that it shows.
class GameplayCanvasManager final : public Behaviour {
public:
    struct Deps {
        const PopupLoader& popups;
    };
    GameplayCanvasManager(Node& node, Deps deps);

    void ForceEnable() { SetVisible(true); }
    void ForceDisable() { SetVisible(false); }
    void LogReporterStates() const;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    bool IsAnythingVisible() const;
    void SetVisible(bool visible);

    Deps _deps;
    /// The parent of the canvas's pieces, which turns on and off as a whole.
    Node& _canvasParent;
    bool _logStateChanges;
    /// Each a behaviour of a child of the canvas parent, so each has a name to log.
    struct Reporter {
        const Node* node;
        const ICanvasVisibilityReporter* reporter;
    };
    std::vector<Reporter> _reporters;
    bool _lastVisibilityState = false;
};

/// Asks for the popup canvas while the battle is paused.
class HUDVisibilityReporter final : public Behaviour, public ICanvasVisibilityReporter {
public:
    struct Deps {
        const IPauseController& pause;
    };
    HUDVisibilityReporter(Node& node, Deps deps) : Behaviour(node), _pause(deps.pause) {}

    bool IsVisible() const override;

private:
    const IPauseController& _pause;
};

} // namespace vg
