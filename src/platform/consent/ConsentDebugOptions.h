#pragma once

#include "core/diagnostics/DebugOptions.h"

namespace vg {

class IConsentPlatform;

/// The developer's way to forget the player's consent, so that the next start asks again.
class ConsentDebugOptions final : public IDebugOptionSource {
public:
    struct Deps {
        IConsentPlatform& platform;
    };
    explicit ConsentDebugOptions(Deps deps) : _deps(deps) {}

    std::vector<DebugOption> DebugOptions() override;

private:
    Task<> ResetConsent();

    Deps _deps;
};

} // namespace vg
