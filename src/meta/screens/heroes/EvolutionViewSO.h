#pragma once

#include "config/visuals/SpriteName.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The picture of one major evolution, by its id.
struct MajorIconInfo {
    std::string id;
    SpriteName sprite;
};
BOOST_DESCRIBE_STRUCT(MajorIconInfo, (), (id, sprite))

/// The pictures of the evolution steps, and how one pops and shines when it is bought.
struct EvolutionViewSO {
    /// Both by `EvolutionType`.
    std::vector<SpriteName> sprites;
    std::vector<SpriteName> backgrounds;
    std::vector<MajorIconInfo> majorIcons;

    float downScalefactor = 0.65f;
    float upScalefactor = 1.15f;
    float downScaleDuration = 0.1f;
    float upScaleDuration = 0.3f;
    Ease popEase = Ease::InCirc;
    Ease finishEase = Ease::InCirc;
    float shineStart = 0;
    float shineEnd = 1;
    float shineDuration = 1;
    /// How long the icon's shine follows that of its background.
    float shineDelay = 0.5f;

    /// Empty when the upgrade has none.
    std::string_view GetMajorIconSprite(std::string_view id) const {
        for (const MajorIconInfo& icon : majorIcons)
            if (icon.id == id) return icon.sprite;
        return {};
    }
};
BOOST_DESCRIBE_STRUCT(EvolutionViewSO, (),
                      (sprites, backgrounds, majorIcons, downScalefactor, upScalefactor, downScaleDuration,
                       upScaleDuration, popEase, finishEase, shineStart, shineEnd, shineDuration, shineDelay))

} // namespace vg
