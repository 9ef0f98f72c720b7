#pragma once

#include "base/container/Handler.h"

namespace vg {

class EquipmentMergePolicy;
class PopupLoader;

/// One opening of the gear merge popup, from the gear section's merge button.
class EquipmentMergeHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        EquipmentMergePolicy& mergePolicy;
    };
    explicit EquipmentMergeHandler(Deps deps) : _deps(deps) {}

    /// Shows the popup and finishes when it closes.
    Task<> Execute();

private:
    Deps _deps;
};

} // namespace vg
