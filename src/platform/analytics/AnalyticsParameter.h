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
/// parameters and the room of their texts, also of a text whose place holds a number for a while, and the next event
/// is written over them, so that sending it allocates nothing once the buffer has room for it.
class AnalyticsEventBuffer {
public:
    AnalyticsEventBuffer() = default;
    /// Room for `count` parameters, each with a name and a text of up to `textRoom` characters.
    AnalyticsEventBuffer(std::size_t count, std::size_t textRoom) {
        _items.reserve(count);
        _rooms.reserve(count);
        while (_items.size() < count) {
            AnalyticsParameter& item = _items.emplace_back(std::string_view(), 0);
            item.name.reserve(textRoom);
            _rooms.emplace_back().reserve(textRoom);
        }
    }

    void Clear() { _count = 0; }

    void Add(std::string_view key, std::string_view text) { Text(key).assign(text); }
    void Add(std::string_view key, std::integral auto number) { SetNumber(key, static_cast<std::int64_t>(number)); }
    void Add(std::string_view key, std::floating_point auto number) { SetNumber(key, static_cast<double>(number)); }
    void Add(const AnalyticsParameter& parameter) {
        if (const auto* text = std::get_if<std::string>(&parameter.value))
            Add(parameter.name, *text);
        else
            std::visit([&](auto number) { SetNumber(parameter.name, number); }, parameter.value);
    }
    void Add(std::span<const AnalyticsParameter> parameters) {
        for (const AnalyticsParameter& parameter : parameters) Add(parameter);
    }
    /// A text parameter, emptied, for the caller to write into. It lasts until the next parameter is added.
    std::string& Text(std::string_view key) {
        const std::size_t place = Next(key);
        AnalyticsParameter::Value& value = _items[place].value;
        if (!std::holds_alternative<std::string>(value)) value.emplace<std::string>(std::move(_rooms[place]));
        std::string& text = std::get<std::string>(value);
        text.clear();
        return text;
    }

    std::span<const AnalyticsParameter> Parameters() const { return {_items.data(), _count}; }

private:
    std::size_t Next(std::string_view key) {
        if (_count == _items.size()) {
            _items.emplace_back(key, 0);
            _rooms.emplace_back();
        }
        _items[_count].name.assign(key);
        return _count++;
    }
    template <class Number> void SetNumber(std::string_view key, Number number) {
        const std::size_t place = Next(key);
        AnalyticsParameter::Value& value = _items[place].value;
        // The text's room waits for the next event that has a text here.
        if (auto* text = std::get_if<std::string>(&value)) _rooms[place] = std::move(*text);
        value = number;
    }

    std::vector<AnalyticsParameter> _items;
    /// For each parameter that holds a number, the room of the text that it held or may hold.
    std::vector<std::string> _rooms;
    std::size_t _count = 0;
};

} // namespace vg
