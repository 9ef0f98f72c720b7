#pragma once

#include "core/enums/ElementalType.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace vg {

/// The flashes of one gun. Each child of the node is a flash, which names the bullets that it is for in "data-shapes",
/// and may be kept for one element by "data-element".
class MuzzleContainer final : public Behaviour {
public:
    explicit MuzzleContainer(Node& node);

    /// The element's own flash if there is one, else the plain one, else null.
    [[nodiscard]] Node* GetMuzzle(std::string_view shapeId, ElementalType element) const;
    void TriggerMuzzleAnimation(const Node& spawnPoint, std::string_view shapeId, ElementalType element);

private:
    struct ShapeIdMuzzleMapping {
        std::string shapeId;
        ElementalType elementalFilter = ElementalType::None;
        Node* muzzle = nullptr;
    };

    std::vector<ShapeIdMuzzleMapping> _muzzleMappings;
};

} // namespace vg
