#pragma once

#include "base/Subscription.h"

namespace vg {

class KeyValueSettings;
class Router;

/// The vibrations that the game plays.
enum class HapticPattern { Failure };

/// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

/// A device that has none.
class NoHaptics final : public IHaptics {
public:
    void Play(HapticPattern) override {}
};

/// Vibrates only while the player's switch is on.
class HapticsManager final {
public:
    struct Deps {
        IHaptics& motor;
        KeyValueSettings& settings;
        Router& router;
    };
    explicit HapticsManager(Deps deps);

    void Play(HapticPattern pattern);

private:
    IHaptics& _motor;
    bool _enabled;
    Subscription _onSwitched;
};

} // namespace vg
