#pragma once

#include "base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Label;
class LocalizationService;

/// Keeps a label that a prefab gave a "@Key" in the player's language, until code gives it another text. A label that
/// doesn't shrink by itself is shrunk until a translation takes no more lines than the English.
class LocalizedLabel final : public Behaviour {
public:
    static constexpr float DefaultMinSizeRatio = 0.7f;
    /// Below this, the strokes of Chinese, Japanese and Korean run together.
    static constexpr float DenseScriptMinFontSize = 24;
    static constexpr float WidthTolerance = 0.02f;
    /// A width or height that sets no limit on a measurement.
    static constexpr float Unbounded = 32767;
    static constexpr int SearchSteps = 6;

    /// How a label's font is sized: at one size, or shrinking by itself between two.
    struct Sizing {
        bool autoSize = false;
        float fontSize = 0;
        float min = 0;
        float max = 0;

        /// The size that the text is laid out for.
        [[nodiscard]] float Reference() const { return autoSize ? max : fontSize; }
        /// "auto 20-40" or "fixed 40".
        [[nodiscard]] std::string ToString() const;
    };

    struct Deps {
        LocalizationService& localization;
    };
    LocalizedLabel(Node& node, Deps deps, std::string key, float minSizeRatio = DefaultMinSizeRatio);

    const std::string& Key() const { return _key; }
    void Refresh();

    // Measuring, on the label to measure with. Each leaves the label as it found it.

    [[nodiscard]] static Sizing Capture(const Label& label);
    /// The width that its lines have.
    [[nodiscard]] static float ContentWidth(const Label& label);
    [[nodiscard]] static int LineCount(Label& label, std::string_view value, float fontSize, float width);
    /// The first character of a dense script, or "X": what a line of the text is as tall as.
    [[nodiscard]] static std::string SampleGlyph(std::string_view value);
    [[nodiscard]] static bool IsDenseScript(char32_t character);
    /// A line may break before and after it, as between the characters of Chinese and Japanese, but not of Korean.
    [[nodiscard]] static bool BreaksPerCharacter(char32_t character);
    [[nodiscard]] static bool HasDenseScript(std::string_view value);
    [[nodiscard]] static bool WrapsPerCharacter(std::string_view value);
    /// The pieces between which a line may break, without rich-text tags.
    [[nodiscard]] static std::vector<std::string> BreakUnits(std::string_view value);
    [[nodiscard]] static float LongestWordWidth(Label& label, std::string_view value, float fontSize);
    [[nodiscard]] static bool WordsFit(float longestWordWidth, float fontSize, float width);
    [[nodiscard]] static float ShrinkFloor(float authoredSize, float minRatio, std::string_view value);
    /// Never below the floor, even when the floor doesn't fit either.
    [[nodiscard]] static float FitToSourceLines(Label& label, float authoredSize, std::string_view sourceText,
                                                std::string_view value, float minRatio, bool& shrunk);
    /// Sizes the label as it was authored, fitted to the source's lines in another language, and gives it the text.
    /// True when the font was shrunk.
    static bool Apply(Label& label, const Sizing& authored, std::string_view sourceText, std::string_view value,
                      bool isSourceLocale, float minRatio);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSizeChanged() override;

    Deps _deps;
    Label& _label;
    std::string _key;
    float _minSizeRatio;
    Sizing _authored;
    std::string _shownText;
    Subscription _localeChanged;
    /// There was nothing to measure against yet.
    bool _waitsForWidth = false;
};

} // namespace vg
