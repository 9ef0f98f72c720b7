#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// How a motion gathers and loses speed: `In` starts gently, `Out` ends gently. `Step` jumps at the very end.
enum class Ease {
    // clang-format off
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};
BOOST_DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                    InOutElastic, InBounce, OutBounce, InOutBounce)

/// Exactly 0 up to `progress` 0, and exactly 1 from 1 on. In between, `Back` and `Elastic` overshoot.
float ApplyEase(Ease ease, float progress);

} // namespace vg
