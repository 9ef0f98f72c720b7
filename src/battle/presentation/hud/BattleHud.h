#pragma once

#include "base/container/Resolver.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/RunHandlers.h"
#include "core/diagnostics/DebugOptions.h"

namespace vg {

class BaseWaveGameMode;
class IntroductionCanvasController;
class JoystickController;
class Node;
class Scene;
class XPBarView;

/// All that lies over a battle, on the prefab "battle/hud". Its pieces read the world by themselves.
class BattleHud final : public IBattleHud, public IHUDBlocker, public IGameplayListener {
public:
    struct Deps {
        Scene& scene;
        const BaseWaveGameMode& mode;
        /// One in a developer build, which lays the developer's overlay over the battle too.
        List<DeveloperBuild> developerBuild;
    };
    explicit BattleHud(Deps deps);

    void OnGameplayActivated() override;

    void SetJoystickActive(bool active) override;
    Future<> ShowIntroduction() override;
    void CloseIntroduction() override;

    void BlockHUD() override;
    void ReleaseHUD() override;

    /// There from the start, so that the level controller can hand it the thresholds as soon as it is made.
    XPBarView& XpBar() const { return _xpBar; }

private:
    void AddDeveloperOverlay();

    Deps _deps;
    Node& _root;
    JoystickController& _joystick;
    IntroductionCanvasController& _introduction;
    XPBarView& _xpBar;
};

} // namespace vg
