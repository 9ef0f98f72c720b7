#pragma once

#include <string>
#include <string_view>

namespace vg {

class Node;

/// Where prefabs get the texts that they name as "@Key".
class ITextSource {
public:
    virtual ~ITextSource() = default;

    /// The key itself when there is no such text.
    virtual std::string Text(std::string_view key) const = 0;
    /// Told of each label that was given such a text, for instance to fit a translation into it.
    virtual void Localize(Node& /*label*/, std::string_view /*key*/) const {}
};

} // namespace vg
