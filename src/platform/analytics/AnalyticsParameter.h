#pragma once

#include <concepts>
#include <cstdint>
#include <span>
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

/// The parameters of an event that is sent again and again, such as one at the end of every wave. Clearing keeps the
/// parameters and the room of their texts, and the next event is written over them, so that sending it allocates
/// nothing once the buffer has seen an event as long.
class AnalyticsEventBuffer {
public:
    void Clear() { _count = 0; }

    void Add(std::string_view key, std::string_view text) { Text(key).assign(text); }
    void Add(std::string_view key, std::integral auto number) { Next(key).value = static_cast<std::int64_t>(number); }
    void Add(std::string_view key, std::floating_point auto number) { Next(key).value = static_cast<double>(number); }
    void Add(const AnalyticsParameter& parameter) {
        AnalyticsParameter& next = Next(parameter.name);
        if (const auto* text = std::get_if<std::string>(&parameter.value))
            TextOf(next).assign(*text);
        else
            next.value = parameter.value;
    }
    void Add(std::span<const AnalyticsParameter> parameters) {
        for (const AnalyticsParameter& parameter : parameters) Add(parameter);
    }
    /// A text parameter, emptied, for the caller to write into.
    std::string& Text(std::string_view key) {
        std::string& text = TextOf(Next(key));
        text.clear();
        return text;
    }

    std::span<const AnalyticsParameter> Parameters() const { return {_items.data(), _count}; }

private:
    AnalyticsParameter& Next(std::string_view key) {
        if (_count == _items.size()) _items.emplace_back(key, 0);
        AnalyticsParameter& next = _items[_count++];
        next.name.assign(key);
        return next;
    }
    static std::string& TextOf(AnalyticsParameter& parameter) {
        if (!std::holds_alternative<std::string>(parameter.value)) parameter.value.emplace<std::string>();
        return std::get<std::string>(parameter.value);
    }

    std::vector<AnalyticsParameter> _items;
    std::size_t _count = 0;
};

} // namespace vg
