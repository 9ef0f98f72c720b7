/*
 * Passes patterns on to the motor while a switch is on. It starts from the stored setting, or on
 * if none is stored, and then follows `SetHapticsEnabledEvent`.
 */
#include "core/device/HapticsManager.h"

#include "base/files/KeyValueSettings.h"
#include "base/signals/Router.h"
#include "core/messages/SettingsMessages.h"

namespace vg {

HapticsManager::HapticsManager(Deps deps)
    : _motor(deps.motor), _enabled(deps.settings.GetBool(SettingsKeys::Haptics, true)) {
    _onSwitched = deps.router.Subscribe<SetHapticsEnabledEvent>(
        [this](SetHapticsEnabledEvent event) { _enabled = event.enabled; });
}

void HapticsManager::Play(HapticPattern pattern) {
    if (_enabled) _motor.Play(pattern);
}

} // namespace vg
