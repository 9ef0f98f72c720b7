#pragma once

#include "base/container/Handler.h"
#include "core/diagnostics/DebugOptions.h"

namespace vg {

class InboxHandler;
class SceneLoader;

/// The developer's way into the inbox.
class InboxDebugOptions final : public IDebugOptionSource {
public:
    struct Deps {
        Factory<InboxHandler> inbox;
        /// The inbox opens over the menu only.
        const SceneLoader& scenes;
    };
    explicit InboxDebugOptions(Deps deps) : _deps(deps) {}

    std::vector<DebugOption> DebugOptions() override;

private:
    Deps _deps;
};

} // namespace vg
