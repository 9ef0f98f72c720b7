#pragma once

#include "combat/components/Movement.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

class IPauseController;
class Input;
class PointerRouter;
class Screen;

/// The floating stick, which appears wherever the finger goes down. While it is active the world has the player's
/// InputComponent; the keyboard steers whenever the stick doesn't.
class JoystickController final : public ComponentProvider<InputComponent> {
public:
    struct Deps {
        const Input& input;
        const PointerRouter& pointer;
        const Screen& screen;
        const IPauseController& pause;
    };
    JoystickController(Node& node, Deps deps);

    /// Shows the stick at rest near the bottom of the screen, until the player first steers.
    void ShowTutorialJoystick();

private:
    void Initialize() override;
    void OnUpdate() override;
    void BeginPress();
    void SetJoystickPosition(Vec2 screenPosition);
    /// A button, a HUD control or a panel under the finger keeps the stick from starting there.
    bool IsPointerBlocked(Vec2 screenPosition) const;
    /// The unit lean from the centre toward the finger; none with the finger on the centre.
    Vec2 CalculateDirection() const;
    bool IsGamePaused() const;

    Deps _deps;
    Node& _stick = Find("stick");
    Node& _dot = Find("dot");
    /// How far the knob leans from the centre.
    float _offset;
    Vec2 _center;
    bool _isPressedSuccessfully = false;
    bool _tutorialHold = false;
};

} // namespace vg
