#pragma once

#include "base/files/KeyValueSettings.h"

#include <string_view>

namespace vg {

/// Which of its two orders a list is shown in, remembered on the device. `Mode` has the values 0 and 1.
template <class Mode> class StoredSortMode {
public:
    struct Deps {
        KeyValueSettings& settings;
    };

    /// The default also stands in for a stored number that is no mode.
    Mode CurrentMode() const {
        const int stored = _deps.settings.GetInt(_key, -1);
        return stored == 0 || stored == 1 ? static_cast<Mode>(stored) : _defaultMode;
    }
    void SetCurrentMode(Mode mode) { _deps.settings.SetInt(_key, static_cast<int>(mode)); }
    void Toggle() { SetCurrentMode(static_cast<Mode>(1 - static_cast<int>(CurrentMode()))); }

protected:
    StoredSortMode(Deps deps, std::string_view key, Mode defaultMode)
        : _deps(deps), _key(key), _defaultMode(defaultMode) {}

private:
    Deps _deps;
    std::string_view _key;
    Mode _defaultMode;
};

} // namespace vg
