#pragma once

#include "base/math/Vec2.h"
#include "core/enums/TrackableType.h"

#include <string>

namespace vg {

class Node;

/// An arrow at the edge of the screen points at this while it is out of sight.
struct OffScreenTrackableComponent {
    Node* trackedTransform = nullptr;
    TrackableType trackableType = TrackableType::None;
};

/// One such arrow.
struct OffScreenViewIndicatorComponent {
    bool isActive = false;
    Vec2 indicatorPosition;
    float indicatorAngle = 0;
    float distance = 0; ///< From the middle of the screen, in screens.
    float zoomCompensation = 1;
    std::string icon;
};

} // namespace vg
