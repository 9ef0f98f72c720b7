#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"

#include <cstdint>
#include <vector>

namespace vg {

class Workers;

/// Lets every view catch up with its entity, once the rules have run. The parts of views that follow alone go first,
/// spread over the workers; then, one after the other in the filter's order, whatever each view still has to do.
class EntityViewSystem final : public System {
public:
    struct Deps {
        World& world;
        Workers& workers;
    };
    explicit EntityViewSystem(Deps deps);

    void OnUpdate(float) override;

private:
    struct Slot {
        Entity entity;
        EntityViewComponent* view;
        bool isUpdateDue;
    };

    Filter<EntityViewComponent> _views{_world};
    Workers& _workers;
    /// The views in the filter's order, and which of them follow alone. Kept between updates, so that a steady crowd
    /// costs no allocation.
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _alone;
};

} // namespace vg
