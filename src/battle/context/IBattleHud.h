#pragma once

#include "base/Guard.h"
#include "base/math/Rect.h"
#include "base/tasks/Task.h"

#include <span>

namespace vg {

// What the run needs of the presentation.

/// Keeps the player's fingers off the HUD during a scripted moment.
class IHUDBlocker {
public:
    virtual ~IHUDBlocker() = default;
    virtual void BlockHUD() = 0;
    virtual void ReleaseHUD() = 0;

    Guard Block() {
        BlockHUD();
        return Guard([this] { ReleaseHUD(); });
    }
};

class IBattleHud {
public:
    virtual ~IBattleHud() = default;
    virtual void SetJoystickActive(bool active) = 0;
    /// Shows a new player how to move. Completes when they close it.
    virtual Future<> ShowIntroduction() = 0;
    /// Closes it as the player would. Nothing happens while it isn't showing.
    virtual void CloseIntroduction() = 0;
};

/// The hero's experience bar. The level controller feeds it: the thresholds once, and the run's total on every change.
class IXpBar {
public:
    virtual ~IXpBar() = default;
    /// The experience that ends each level, as a running total.
    virtual void UpdateXpLevels(std::span<const int> levels) = 0;
    /// The bar never goes back: a total below what it shows is ignored.
    virtual void UpdateXp(float totalXp) = 0;
};

/// The walls of a boss's arena. Showing one shape fades the other out.
class IArenaWalls {
public:
    virtual ~IArenaWalls() = default;
    virtual void ShowBox(Rect bounds) = 0;
    virtual void ShowCircle(Vec2 center, float radius) = 0;
    /// While previewed, the walls only show where they are about to stand. Turning it on acts on the arena being
    /// shown; turning it off acts on both.
    virtual void SetPreviewMode(bool isPreview) = 0;
    virtual void Hide() = 0;
};

} // namespace vg
