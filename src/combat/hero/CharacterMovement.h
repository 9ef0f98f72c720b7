#pragma once

#include "engine/ecs/EntityProvider.h"

namespace vg {

/// A character drawn in two poses, "Idle" and "Running": it stands while its entity stays where it is, and otherwise
/// runs, turned to the side that it goes to. Its drawings run to the left.
class CharacterMovement final : public EntityProvider {
public:
    using EntityProvider::EntityProvider;

private:
    void OnUpdate() override;

    Node& _idle = Find("Idle");
    Node& _running = Find("Running");
};

} // namespace vg
