/*
 * Converts colours from and to hex text; text of another length or with a non-hex digit gives
 * none.
 */
#include "base/math/Color.h"

#include "base/math/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace vg {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // In "#f80" the 8 becomes 8/15, the same as 136/255 for the 88 of "#ff8800".
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops early at a bad character, so the end pointer shows whether each digit was
        // read.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + byte(r) + byte(g) + byte(b) + (a < 1 ? byte(a) : "");
}

} // namespace vg
