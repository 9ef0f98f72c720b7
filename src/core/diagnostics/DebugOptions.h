#pragma once

#include "base/records/EnumNames.h"
#include "base/tasks/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One field or button of the developer panel, under its category. Fields are read and written as text.
struct DebugOption {
    enum class Kind { Button, Integer, Text, Choice };

    std::string category;
    std::string name;
    /// Orders the options of a category; equal ones keep the order of their source.
    int sort = 0;
    Kind kind = Kind::Button;
    /// The values a choice can take, in their order.
    std::vector<std::string> choices = {};
    std::function<std::string()> read = {};
    std::function<void(std::string_view)> write = {};
    /// What a button does. It runs in the root scope, and may wait.
    std::function<Task<>()> press = {};
};

/// A feature's options for the developer panel. The panel exists only in developer builds: the driver, and a build
/// made with VEILGATE_DEVELOPER_TOOLS. Its sources are registered there alone, so an installed game has none.
class IDebugOptionSource {
public:
    virtual ~IDebugOptionSource() = default;
    virtual std::vector<DebugOption> DebugOptions() = 0;
};

/// Registered with the developer panel: what only developers may see looks for it, and an installed game has none.
struct DeveloperBuild final {};

/// An integer field over `value`, which the source keeps.
inline DebugOption IntegerOption(std::string category, std::string name, int& value, int sort = 0) {
    return {std::move(category),
            std::move(name),
            sort,
            DebugOption::Kind::Integer,
            {},
            [&value] { return std::to_string(value); },
            [&value](std::string_view text) {
                try {
                    value = std::stoi(std::string(text));
                } catch (const std::exception&) {
                }
            }};
}

inline DebugOption TextOption(std::string category, std::string name, std::string& value, int sort = 0) {
    return {std::move(category),
            std::move(name),
            sort,
            DebugOption::Kind::Text,
            {},
            [&value] { return value; },
            [&value](std::string_view text) { value = text; }};
}

/// A choice among the members of an enumeration, by name.
template <DescribedEnum E> DebugOption ChoiceOption(std::string category, std::string name, E& value, int sort = 0) {
    std::vector<std::string> choices;
    for (const E member : EnumValues<E>) choices.emplace_back(EnumName(member));
    return {std::move(category),
            std::move(name),
            sort,
            DebugOption::Kind::Choice,
            std::move(choices),
            [&value] { return std::string(EnumName(value)); },
            [&value](std::string_view text) {
                if (const auto member = ParseEnum<E>(text, LetterCase::Ignore)) value = *member;
            }};
}

inline DebugOption ButtonOption(std::string category, std::string name, std::function<Task<>()> press, int sort = 0) {
    return {std::move(category), std::move(name), sort, DebugOption::Kind::Button, {}, {}, {}, std::move(press)};
}

namespace detail {
inline Task<> Done() { co_return; }
} // namespace detail

/// A button that acts at once.
inline DebugOption ActionOption(std::string category, std::string name, std::function<void()> action, int sort = 0) {
    return ButtonOption(
        std::move(category), std::move(name),
        [action = std::move(action)] {
            action();
            return detail::Done();
        },
        sort);
}

} // namespace vg
