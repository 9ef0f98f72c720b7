#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class IBattleControls;
class IPauseController;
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

/// The switches for auto-play and speed-up, for a player who has unlocked them.
class AutoPlayToggles final : public Behaviour {
public:
    struct Deps {
        IBattleControls& controls;
    };
    AutoPlayToggles(Node& node, Deps deps);

private:
    /// Both switches start off, and show only where auto-play is open to the player.
    void InitializeAutoPlaySettings();
    void OnLateUpdate() override;

    IBattleControls& _controls;
    SpriteToggle& _autoSelectToggle;
    SpriteToggle& _speedUpToggle;
};

} // namespace vg
