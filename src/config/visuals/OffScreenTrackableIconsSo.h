#pragma once

#include "config/visuals/SpriteName.h"
#include "core/enums/TrackableType.h"

#include <boost/describe/class.hpp>

#include <string_view>
#include <vector>

namespace vg {

/// The icon that an arrow at the screen's edge shows for one kind of thing that it points to.
struct TrackableIcon {
    TrackableType type = TrackableType::None;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(TrackableIcon, (), (type, icon))

/// What the arrows at the edge of the screen show.
struct OffScreenTrackableIconsSo {
    std::vector<TrackableIcon> trackableIcons;

    [[nodiscard]] std::string_view GetIcon(TrackableType type) const {
        return SpriteOf(FindRow(trackableIcons, &TrackableIcon::type, type), &TrackableIcon::icon);
    }
};
BOOST_DESCRIBE_STRUCT(OffScreenTrackableIconsSo, (), (trackableIcons))

} // namespace vg
