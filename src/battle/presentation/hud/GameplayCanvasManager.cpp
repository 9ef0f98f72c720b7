/*
 * Keeps the popup canvas active only while a popup is open or one of its reporters asks to be
 * seen. The reporters are gathered once at the start; after that the answer is polled in each late
 * update, and the canvas is touched only when it changes.
 */
#include "battle/presentation/hud/GameplayCanvasManager.h"

#include "base/log/GameLogger.h"
#include "battle/context/IPauseController.h"
#include "engine/scene/PrefabElement.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {

GameplayCanvasManager::GameplayCanvasManager(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _canvasParent(Find("popupCanvas")),
      _logStateChanges(_canvasParent.Source() && _canvasParent.Source()->Bool("data-log-state-changes", false)) {}

void GameplayCanvasManager::OnStart() {
    _reporters.clear();
    // Only direct children are looked at, and only now, so a reporter added to the canvas later is
    // not asked.
    for (const Node* child : _canvasParent.Children())
        if (const auto* reporter = child->TryGet<ICanvasVisibilityReporter>()) _reporters.push_back({child, reporter});
    // The canvas and the remembered state must start out equal, because late updates act on a
    // difference alone.
    _canvasParent.SetActive(false);
    _lastVisibilityState = false;
    if (_logStateChanges)
        GameLogger::Log("UI", "[GameplayCanvasManager] Initialized with {0} reporters, popupCache={1}",
                        _reporters.size(), true);
}

void GameplayCanvasManager::OnLateUpdate() {
    const bool visible = IsAnythingVisible();
    if (visible == _lastVisibilityState) return;
    SetVisible(visible);
    if (_logStateChanges)
        GameLogger::Log("UI", "[GameplayCanvasManager] Canvas parent {0}", visible ? "ENABLED" : "DISABLED");
}

bool GameplayCanvasManager::IsAnythingVisible() const {
    return _deps.popups.HasAnyActivePopup() ||
           std::ranges::any_of(_reporters, [](const Reporter& each) { return each.reporter->IsVisible(); });
}

void GameplayCanvasManager::SetVisible(bool visible) {
    // Both are set together, or the next comparison would run against a state that the canvas does
    // not have.
    _lastVisibilityState = visible;
    _canvasParent.SetActive(visible);
}

void GameplayCanvasManager::LogReporterStates() const {
    GameLogger::Log("UI", "[GameplayCanvasManager] PopupCache active: {0}", _deps.popups.HasAnyActivePopup());
    GameLogger::Log("UI", "[GameplayCanvasManager] Reporter count: {0}", _reporters.size());
    for (std::size_t index = 0; const auto& [node, reporter] : _reporters)
        GameLogger::Log("UI", "  [{0}] {1}: IsVisible={2}", index++, node->Name(), reporter->IsVisible());
}

// Keeps the canvas on for as long as the game is paused, even with no popup open.
bool HUDVisibilityReporter::IsVisible() const { return _pause.IsPaused(); }

} // namespace vg
