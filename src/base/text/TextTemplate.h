#pragma once

#include "base/time/DateTime.h"

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <variant>

namespace vg {

/// A template is malformed, or names an argument that wasn't given.
class FormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a template. Text is only viewed, so an argument must not outlive the call it is made for.
struct TemplateArg {
    std::variant<std::int64_t, float, double, std::string_view, DateTime> value;

    template <std::integral T> TemplateArg(T number) : value(static_cast<std::int64_t>(number)) {}
    TemplateArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    TemplateArg(float number) : value(number) {}
    TemplateArg(double number) : value(number) {}
    TemplateArg(const char* text) : value(std::string_view(text)) {}
    TemplateArg(std::string_view text) : value(text) {}
    TemplateArg(const std::string& text) : value(std::string_view(text)) {}
    TemplateArg(DateTime time) : value(time) {}
};

/// Fills a template that is only known at run time, such as a translation. Throws `FormatError`.
///
/// A placeholder is {index[,width][:format]}; a negative width pads on the right, and {{ and }} are braces.
/// Number formats: F2 (fixed), N0 (grouped), P1 (percent), D3 (leading zeros), X8 (hexadecimal), or a picture such as
/// 00, 0.##, #,0, 0% and +0;-0 (positive;negative;zero). Dates take the patterns of `DateTime::ToString`.
std::string FillTemplate(std::string_view text, std::span<const TemplateArg> args);

template <class... Args> std::string FormatTemplate(std::string_view text, const Args&... args) {
    return FillTemplate(text, std::array<TemplateArg, sizeof...(Args)>{TemplateArg(args)...});
}

/// One value in one of the formats above: `FormatValue(0.125, "P1")` is "12.5%".
std::string FormatValue(const TemplateArg& arg, std::string_view format);

} // namespace vg
