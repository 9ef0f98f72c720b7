#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vg {

/// An unexpected failure, with a message that names what and where: `throw Error("{}: no node '{}'", file, name)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

} // namespace vg
