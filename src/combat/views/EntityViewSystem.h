#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"

namespace vg {

/// Lets every view catch up with its entity, once the rules have run.
class EntityViewSystem final : public System {
public:
    using System::System;

    void OnUpdate(float) override {
        for (auto [entity, view] : _views)
            if (view.entityViewRef) view.entityViewRef->OnViewUpdated();
    }

private:
    Filter<EntityViewComponent> _views{_world};
};

} // namespace vg
