#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class AcquisitionLog;

/// For developers: lists the ids of the run's items in the label on its node.
class ItemsDebugView final : public Behaviour {
public:
    struct Deps {
        const AcquisitionLog& acquisitions;
    };
    ItemsDebugView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

private:
    void OnUpdate() override;

    Deps _deps;
    std::size_t _renderedItemCount = 0;
};

} // namespace vg
