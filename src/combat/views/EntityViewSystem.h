#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

/// Lets every view catch up with its entity, once the rules have run. The parts of views that follow alone go first,
/// in one pass that fetches each view's memory a few views ahead; then, one after the other in the filter's order,
/// whatever each view still has to do.
class EntityViewSystem final : public System {
public:
    struct Deps {
        World& world;
    };
    explicit EntityViewSystem(Deps deps);

    void OnUpdate(float deltaTime) override;

private:
    struct Slot {
        Entity entity;
        EntityViewComponent* view;
        bool isUpdateDue = true;
    };

    /// Reads the view's component, and lets the view follow alone if it does.
    static void Follow(Slot& slot, float deltaTime);
    void FetchView(const Slot& slot) const;

    Filter<EntityViewComponent> _views{_world};
    /// The views in the filter's order. Kept between updates, so that a steady crowd costs no allocation.
    std::vector<Slot> _slots;
};

} // namespace vg
