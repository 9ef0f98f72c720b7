/*
 * Fills numbered placeholders in a template and formats single values. FillTemplate copies plain
 * text and hands what stands between braces to FillPlaceholder, which picks the argument, has
 * FormatValue write it and pads the result. Numbers with a format become a Decimal, and a
 * NumberLayout, built from a letter format or from a picture, scales, rounds and writes its
 * digits. Hexadecimal skips that path, and so do numbers without a format or not finite. Malformed
 * templates end in FormatError.
 */
#include "base/text/TextTemplate.h"

#include "base/text/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

// A wider placeholder throws, which bounds the padding that a template can ask for.
constexpr int MaxWidth = 1000;
// A larger precision is lowered to this rather than refused: "F200" writes 99 decimals.
constexpr int MaxPrecision = 99;

/// A number as decimal digits. Rounding the shortest digits that identify a float, rather than its binary value,
/// gives what the author of a table expects: 0.285 as a percentage is 29%.
class Decimal final {
public:
    // Cutting the minus off the text, instead of negating the number, also works for the lowest
    // 64-bit value.
    explicit Decimal(std::int64_t number)
        : _negative(number < 0),
          _digits(fmt::to_string(number).substr(_negative)),
          _point(static_cast<int>(_digits.size())) {}

    // The number must be finite, since "inf" has no digits to read; WriteNumber sees to that.
    template <std::floating_point T> explicit Decimal(T number) : _negative(number < 0) {
        const std::string text = fmt::to_string(std::abs(number));
        const std::size_t exponentAt = std::min(text.find('e'), text.size());
        _digits = text.substr(0, exponentAt);
        _point = static_cast<int>(std::min(_digits.find('.'), _digits.size()));
        std::erase(_digits, '.');
        // Large and tiny numbers come in exponent form: 1.5e+20 leaves the digits "15" and moves
        // the point from 1 to 21.
        if (exponentAt < text.size()) _point += std::stoi(text.substr(exponentAt + 1));
    }

    bool IsZero() const { return _digits.find_first_not_of('0') == std::string::npos; }
    // Asked after rounding, this drops the sign of a number that came out as zero: -0.001 with two
    // decimals is "0.00".
    bool IsNegative() const { return _negative && !IsZero(); }
    void ToPercent() { _point += 2; }

    /// Halves go away from zero.
    void Round(int decimals) {
        // The index of the first digit to drop. As a percentage, 0.285 has the digits "0285" and
        // the point at 3; with no decimals, the 5 at index 3 carries and "028" becomes "029".
        const int kept = _point + decimals;
        bool carry = DigitAt(kept) >= '5';
        _digits.resize(std::clamp(kept, 0, static_cast<int>(_digits.size())));
        for (auto digit = _digits.rbegin(); carry && digit != _digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (!carry) return;
        // The carry ran past the first digit: 9.99 to one decimal turns "99" into "00", then "100"
        // with the point at 2, which reads 10.0.
        _digits.insert(0, 1, '1');
        ++_point;
    }

    std::string Whole(int minDigits, bool grouped) const {
        int first = 0;
        while (first < _point && DigitAt(first) == '0') ++first;
        std::string text;
        // Starts before the first digit when more are required: 5 with three digits starts at -2,
        // where DigitAt supplies zeros, and gives "005". With none required, 0.5 has an empty
        // whole part.
        for (int index = std::min(first, _point - minDigits); index < _point; ++index) {
            // A comma goes in wherever a multiple of three digits is still to come, but not at the
            // very start.
            if (grouped && !text.empty() && (_point - index) % 3 == 0) text += ',';
            text += DigitAt(index);
        }
        return text;
    }

    std::string Fraction(int minDigits, int maxDigits) const {
        int count = maxDigits;
        while (count > minDigits && DigitAt(_point + count - 1) == '0') --count;
        // With no decimals left the point goes too, so 2 in the picture "0.##" is "2".
        std::string text = count > 0 ? "." : "";
        for (int index = 0; index < count; ++index) text += DigitAt(_point + index);
        return text;
    }

private:
    char DigitAt(int index) const {
        // Zeros stand on both sides of the stored digits, so the callers need no bounds checks and
        // padding is never stored.
        return index >= 0 && index < static_cast<int>(_digits.size()) ? _digits[index] : '0';
    }

    // The integer constructor initializes each of these from the ones before it, so their order
    // matters.
    bool _negative;
    std::string _digits;
    // How many digits stand before the decimal point. It can be negative or exceed the stored
    // digits: 1e-07 is "1" with the point at -6.
    int _point = 0;
};

/// How a number is laid out; both kinds of format come down to this.
struct NumberLayout {
    // Views into the format text, which must outlive the layout.
    std::string_view prefix, suffix;
    int minWhole = 1, minDecimals = 0, maxDecimals = 0;
    bool grouped = false, percent = false, showsDigits = true;

    std::string Write(Decimal number, bool withSign) const {
        if (!showsDigits) return std::string(prefix);
        if (percent) number.ToPercent();
        // Percent scaling has to come before rounding, and the sign test after it.
        number.Round(maxDecimals);
        return fmt::format("{}{}{}{}{}", withSign && number.IsNegative() ? "-" : "", prefix,
                           number.Whole(minWhole, grouped), number.Fraction(minDecimals, maxDecimals), suffix);
    }
};

NumberLayout ReadPicture(std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#");
    // A picture without digit places, such as a zero section reading "none", is written as it
    // stands.
    if (first == std::string_view::npos) return {.prefix = picture, .showsDigits = false};

    const std::size_t end = picture.find_last_of("0#") + 1;
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Empty when there is no point. In "0.##" it is "##", so up to two decimals are shown and none
    // is required.
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.prefix = picture.substr(0, first),
            .suffix = picture.substr(end),
            .minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .percent = picture.find('%') != std::string_view::npos};
}

std::string WritePicture(const Decimal& number, std::string_view format) {
    const auto sections = StringUtils::Split(format, ';');
    // The negative section brings its own sign, so Write adds none: -5 in "+0;-0" is "-5".
    if (number.IsNegative() && sections.size() > 1) return ReadPicture(sections[1]).Write(number, false);
    return ReadPicture(sections[number.IsZero() && sections.size() > 2 ? 2 : 0]).Write(number, true);
}

template <class T> std::string WriteNumber(T number, std::string_view format) {
    if (format.empty() || !std::isfinite(number)) return fmt::to_string(number);

    const std::optional<int> precision = StringUtils::ParseInt(format.substr(1));
    // A letter followed by anything but a number is read as a picture.
    const bool isLetterFormat = CharUtils::IsEnglishLetter(format.front()) && (format.size() == 1 || precision);
    if (!isLetterFormat) return WritePicture(Decimal(number), format);

    const int decimals = std::clamp(precision.value_or(2), 0, MaxPrecision);
    const int digits = std::clamp(precision.value_or(1), 1, MaxPrecision);
    NumberLayout layout{.minDecimals = decimals, .maxDecimals = decimals};
    switch (format.front()) {
    case 'F':
    case 'f': break;
    case 'N':
    case 'n': layout.grouped = true; break;
    case 'P':
    case 'p':
        layout.percent = layout.grouped = true;
        layout.suffix = "%";
        break;
    case 'D':
    // Replaces the whole layout, which also resets the decimals to 0, so 2.7 is rounded to "3".
    case 'd': layout = {.minWhole = digits}; break;
    case 'X':
    case 'x':
        if constexpr (std::integral<T>) {
            // Negative numbers show their two's complement: -1 is sixteen Fs.
            const auto bits = static_cast<std::uint64_t>(number);
            return format.front() == 'X' ? fmt::format("{:0{}X}", bits, digits) : fmt::format("{:0{}x}", bits, digits);
        }
        // A fractional number has no hexadecimal form here and is refused like an unknown letter.
        [[fallthrough]];
    default: throw FormatError(fmt::format("'{}' is not a format for {}", format, number));
    }
    return layout.Write(Decimal(number), true);
}

/// `placeholder` is what stands between the braces.
std::string FillPlaceholder(std::string_view placeholder, std::span<const TemplateArg> args) {
    // Only the first colon divides, so "1,-8:HH:mm" gives index 1, width -8 and format "HH:mm",
    // and a comma in the format isn't taken for a width.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const auto index = StringUtils::ParseInt(head.substr(0, comma));
    // An absent width is 0, while an unreadable one is an empty optional and throws below.
    const auto width = comma == std::string_view::npos ? 0 : StringUtils::ParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth)
        throw FormatError(fmt::format("'{{{}}}' is not a placeholder", placeholder));
    if (*index < 0 || *index >= std::ssize(args))
        throw FormatError(fmt::format("no argument for '{{{}}}'", placeholder));

    const std::string text = FormatValue(args[*index], format);
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatValue(const TemplateArg& arg, std::string_view format) {
    return std::visit(
        [format]<class T>(T value) {
            // Text ignores the format.
            if constexpr (std::same_as<T, std::string_view>)
                return std::string(value);
            else if constexpr (std::same_as<T, DateTime>)
                return format.empty() ? value.ToString() : value.ToString(format);
            else
                return WriteNumber(value, format);
        },
        arg.value);
}

std::string FillTemplate(std::string_view text, std::span<const TemplateArg> args) {
    std::string filled;
    for (std::size_t brace; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
        filled += text.substr(0, brace);
        text.remove_prefix(brace);
        // Doubled braces must be tested first, or "{{" would be taken for the start of a
        // placeholder.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            filled += text.front();
            text.remove_prefix(2);
            continue;
        }
        const std::size_t close = text.find('}');
        // The text starts at a brace here, so 0 means a lone "}" and npos a "{" that is never
        // closed.
        if (close == 0 || close == std::string_view::npos) throw FormatError("unmatched brace");
        // The filled-in text goes straight to the output and isn't scanned, so braces inside an
        // argument stay as they are.
        filled += FillPlaceholder(text.substr(1, close - 1), args);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace vg
