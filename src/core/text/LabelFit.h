#pragma once

#include "engine/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Typesetter;

/// Finds the font size at which a translation takes no more lines than the text that the label was laid out for.
class LabelFit final {
public:
    static constexpr float DefaultMinSizeRatio = 0.7f;
    /// Below this, the strokes of Chinese, Japanese and Korean run together.
    static constexpr float DenseScriptMinFontSize = 24;

    LabelFit(Typesetter& typesetter, const TextStyle& authored, float width)
        : _typesetter(typesetter), _authored(authored), _width(width) {}

    /// Never below the floor, even when the floor doesn't fit either.
    float FitToSourceLines(std::string_view sourceText, std::string_view value, float minRatio) const;
    int LineCount(std::string_view value, float fontSize) const;

    static float ShrinkFloor(float authoredSize, float minRatio, std::string_view value);
    /// The pieces between which a line may break, without rich-text tags.
    static std::vector<std::string> BreakUnits(std::string_view value);

private:
    /// At the authored size.
    float LongestWordWidth(std::string_view value) const;
    bool WordsFit(float longestWordWidth, float fontSize) const;
    TextStyle StyleAt(float fontSize) const;

    Typesetter& _typesetter;
    TextStyle _authored;
    float _width;
};

} // namespace vg
