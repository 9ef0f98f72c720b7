#pragma once

namespace vg {

/// What the HUD's buttons do and show.
class IBattleControls {
public:
    virtual ~IBattleControls() = default;

    virtual void OnTogglePause() = 0;
    virtual void OnSpeedUpToggled(bool isOn) = 0;
    virtual void OnAutoSelectToggled(bool isOn) = 0;

    /// Whether the two switches are offered at all.
    [[nodiscard]] virtual bool IsAutoPlayActive() const = 0;
    [[nodiscard]] virtual bool IsAutoSelectOn() const = 0;
    /// The time scale that the battle runs at when it isn't paused.
    [[nodiscard]] virtual float CurrentSpeedStep() const = 0;
};

} // namespace vg
