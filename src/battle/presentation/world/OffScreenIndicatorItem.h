#pragma once

#include "combat/components/OffScreen.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

/// An arrow at the edge of the screen, with a picture of what it points at. It grows as that thing comes near.
class OffScreenIndicatorItem final : public ComponentProvider<OffScreenViewIndicatorComponent> {
public:
    explicit OffScreenIndicatorItem(Node& node) : ComponentProvider(node) {}

private:
    void Initialize() override { _visualContainer.SetActive(false); }
    void OnLateUpdate() override;

    Node& _visualContainer = Find("visualContainer");
    Node& _rotationPivot = Find("rotationPivot");
    std::string _shownIcon;
};

} // namespace vg
