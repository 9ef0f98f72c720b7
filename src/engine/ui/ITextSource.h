#pragma once

#include <string>
#include <string_view>

namespace vg {

/// Where prefabs get the texts that they name as "@Key".
class ITextSource {
public:
    virtual ~ITextSource() = default;

    /// The key itself when there is no such text.
    virtual std::string Text(std::string_view key) const = 0;
};

} // namespace vg
