#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

/// An element of an XML document. Text between elements and comments are dropped.
struct XmlElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    int line = 0;
};

/// Gives the root element. Throws an error that names `source` and the line.
XmlElement ParseXml(std::string_view text, std::string_view source);

} // namespace vg
