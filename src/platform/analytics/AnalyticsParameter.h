#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vg {

/// A named value of an event. Its kind (text, integer or decimal) is part of the event's format.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}
    AnalyticsParameter(std::string_view key, std::integral auto number)
        : name(key), value(static_cast<std::int64_t>(number)) {}
    AnalyticsParameter(std::string_view key, std::floating_point auto number)
        : name(key), value(static_cast<double>(number)) {}

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace vg
