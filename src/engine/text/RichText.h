#pragma once

#include "base/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// One tag of rich text.
struct RichTag {
    enum class Kind : std::uint8_t { Color, Bold, Size, Sprite, Break };

    Kind kind;
    bool closing = false;
    /// What follows the equals sign, without quotes.
    std::string_view value;

    /// Takes a tag off the front of `text`. Whatever is not a known tag stays there, to be shown as it is.
    static std::optional<RichTag> Take(std::string_view& text);

    /// The value as a colour: hexadecimal, or one of a few plain names.
    std::optional<Color> AsColor() const;
    /// The value as a share of `fontSize`: "72", "+8" and "80%" all work.
    std::optional<float> AsScale(float fontSize) const;
};

/// The text as it reads: a line break for `<br>`, and nothing for other tags.
std::string StripRichTags(std::string_view text);

} // namespace vg
