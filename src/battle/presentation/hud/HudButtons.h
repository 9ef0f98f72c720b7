#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

struct AutoPlayConfigSo;
class IBattleControls;
class IPauseController;
class Router;
class SpriteToggle;

/// Opens the pause menu. Its icon turns into 'play' while the battle stands still.
class PauseButton final : public Behaviour {
public:
    struct Deps {
        IBattleControls& controls;
        const IPauseController& pause;
    };
    PauseButton(Node& node, Deps deps);

private:
    void OnLateUpdate() override;

    const IPauseController& _pause;
    Node& _pauseIcon = Find("pauseIcon");
    Node& _playIcon = Find("playIcon");
};

/// The switches for auto-play and speed-up, for a player who has unlocked them. Each says what it did when flipped.
class AutoPlayToggles final : public Behaviour {
public:
    struct Deps {
        IBattleControls& controls;
        const AutoPlayConfigSo& config;
        Router& router;
    };
    AutoPlayToggles(Node& node, Deps deps);

private:
    void OnLateUpdate() override;
    void OnAutoSelectToggled(bool isOn);
    void OnSpeedUpToggled(bool isOn);

    IBattleControls& _controls;
    const AutoPlayConfigSo& _config;
    Router& _router;
    SpriteToggle& _autoSelectToggle;
};

} // namespace vg
