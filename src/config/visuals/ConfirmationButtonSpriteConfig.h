/*
 * Turns a button's colour preset into the name of the sprite that the config holds for it, with
 * green standing in for a preset that has no case of its own.
 */
#pragma once

#include "config/visuals/SpriteName.h"
#include "core/enums/ButtonColorPreset.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace vg {

/// The skins of a confirmation's buttons.
struct ConfirmationButtonSpriteConfig {
    SpriteName greenSprite;
    SpriteName redSprite;
    SpriteName yellowSprite;
    SpriteName blueSprite;
    SpriteName graySprite;

    // The view points into this struct's own string, so it must not outlive the config or a change
    // to that field.
    [[nodiscard]] std::string_view GetSprite(ButtonColorPreset preset) const {
        switch (preset) {
        case ButtonColorPreset::Red: return redSprite;
        case ButtonColorPreset::Yellow: return yellowSprite;
        case ButtonColorPreset::Blue: return blueSprite;
        case ButtonColorPreset::Gray: return graySprite;
        default: return greenSprite;
        }
    }
};
BOOST_DESCRIBE_STRUCT(ConfirmationButtonSpriteConfig, (),
                      (greenSprite, redSprite, yellowSprite, blueSprite, graySprite))

} // namespace vg
