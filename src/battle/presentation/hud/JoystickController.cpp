/*
 * Turns the pointer and the keys into one direction a frame and publishes it as the
 * InputComponent, moving the stick to match. Whether a press may steer is decided once, as it
 * begins, and holds until the pointer is released.
 */
#include "battle/presentation/hud/JoystickController.h"

#include "battle/context/IPauseController.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/PointerRouter.h"

namespace vg {
namespace {

/// As shares of the screen.
constexpr Vec2 TutorialPosition{0.5f, 0.2f};

} // namespace

// `_dot` is declared before `_offset`, so it is already found when its attribute is read here.
JoystickController::JoystickController(Node& node, Deps deps)
    : ComponentProvider(node), _deps(deps), _offset(_dot.Source()->Float("data-offset")) {}

void JoystickController::ShowTutorialJoystick() {
    // On a 1440 by 2560 screen this is the point (720, 512).
    SetJoystickPosition(_deps.screen.Size() * TutorialPosition);
    _tutorialHold = true;
    _stick.SetActive(true);
}

void JoystickController::Initialize() {
    _isPressedSuccessfully = false;
    _stick.SetActive(false);
}

void JoystickController::OnUpdate() {
    const Input& input = _deps.input;
    if (input.PointerWentDown())
        BeginPress();
    else if (!input.IsPointerHeld())
        _isPressedSuccessfully = false;

    // The frame of the press doesn't count yet, as the centre has only just moved under the
    // finger.
    const bool isInUse = _isPressedSuccessfully && !input.PointerWentDown();
    const Vec2 lean = isInUse ? CalculateDirection() : Vec2{};
    const Vec2 direction = lean == Vec2{} ? input.KeyDirection() : lean;
    if (direction != Vec2{}) _tutorialHold = false;

    _dot.SetPosition(lean * _offset);
    // A pause hides the stick but not the direction, which is still published below.
    _stick.SetActive(_tutorialHold || (isInUse && !IsGamePaused()));
    Set(InputComponent{direction});
}

// A press during a pause always counts, so that the finger that ends the pause can steer straight away.
void JoystickController::BeginPress() {
    const Vec2 position = _deps.input.PointerPosition();
    _tutorialHold = false;
    SetJoystickPosition(position);
    _isPressedSuccessfully = IsGamePaused() || !IsPointerBlocked(position);
}

bool JoystickController::IsPointerBlocked(Vec2 screenPosition) const { return _deps.pointer.HitTest(screenPosition); }

// Only the angle matters: a finger 30 right and 40 up gives (0.6, 0.8), as does one twice as far
// away.
Vec2 JoystickController::CalculateDirection() const { return Normalized(_deps.input.PointerPosition() - _center); }

bool JoystickController::IsGamePaused() const { return _deps.pause.IsPaused(); }

void JoystickController::SetJoystickPosition(Vec2 screenPosition) {
    _center = screenPosition;
    _stick.SetPosition(screenPosition);
}

} // namespace vg
