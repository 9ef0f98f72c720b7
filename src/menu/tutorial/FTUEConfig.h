#pragma once

#include "base/math/Vec2.h"
#include "meta/tutorial/UnlockProviders.h"
#include "ui/widgets/HighlightTargetId.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// How one feature is announced when it unlocks.
struct FeaturePopupConfig {
    FtueTriggerId trigger{};
    std::string icon;
    std::string textKey;
    /// Where the icon flies, on a curve that bends by `curveOffset`.
    HighlightTargetId target{};
    Vec2 curveOffset;
    /// The funnel's steps are this name with "_visible" and "_end", at this number and the next.
    std::string funnelName;
    int funnelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(FeaturePopupConfig, (), (trigger, icon, textKey, target, curveOffset, funnelName, funnelIndex))

struct FTUEConfig {
    std::vector<FeaturePopupConfig> announcements;
};
BOOST_DESCRIBE_STRUCT(FTUEConfig, (), (announcements))

} // namespace vg
