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
    /// What a stored number that is no mode reads as.
    enum class OtherNumbers { ReadAsDefault, ReadAsStored };

    Mode CurrentMode() const {
        const int stored = _deps.settings.GetInt(_key, static_cast<int>(_defaultMode));
        const bool isMode = stored == 0 || stored == 1;
        return isMode || _otherNumbers == OtherNumbers::ReadAsStored ? static_cast<Mode>(stored) : _defaultMode;
    }
    void SetCurrentMode(Mode mode) { _deps.settings.SetInt(_key, static_cast<int>(mode)); }
    /// From the first order to the second, and from the second, or from a number that is no mode, to the first.
    void Toggle() { SetCurrentMode(static_cast<Mode>(static_cast<int>(CurrentMode()) == 0 ? 1 : 0)); }

protected:
    StoredSortMode(Deps deps, std::string_view key, Mode defaultMode,
                   OtherNumbers otherNumbers = OtherNumbers::ReadAsDefault)
        : _deps(deps), _key(key), _defaultMode(defaultMode), _otherNumbers(otherNumbers) {}

private:
    Deps _deps;
    std::string_view _key;
    Mode _defaultMode;
    OtherNumbers _otherNumbers;
};

} // namespace vg
