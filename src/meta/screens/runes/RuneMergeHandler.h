#pragma once

#include "base/container/Handler.h"

namespace vg {

class PopupLoader;
class RuneMergePolicy;

/// One opening of the rune merge popup, from the rune section's merge button.
class RuneMergeHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        RuneMergePolicy& mergePolicy;
    };
    explicit RuneMergeHandler(Deps deps) : _deps(deps) {}

    /// Shows the popup and finishes when it closes.
    Task<> Execute();

private:
    Deps _deps;
};

} // namespace vg
