/*
 * Turns XML text into a tree of XmlElement values that own their strings. ParseXml checks the
 * size, lets pugixml parse the buffer and hands the root to Converter, which copies elements depth
 * first. It must go in document order, because line numbers come from one running count of
 * newlines.
 */
#include "base/records/Xml.h"

#include "base/Error.h"

#include <pugixml.hpp>

#include <algorithm>

namespace vg {
namespace {

// The root has depth 0, so 65 nested levels pass and the next one throws, which bounds the
// recursion in Convert.
constexpr int MaxDepth = 64;
constexpr std::size_t MaxBytes = 8 << 20;

class Converter {
public:
    Converter(std::string_view text, std::string_view source) : _text(text), _source(source) {}

    /// Offsets must not go backwards.
    int LineAt(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp<std::size_t>(offset, _offset, _text.size());
        _line += static_cast<int>(std::count(_text.begin() + _offset, _text.begin() + end, '\n'));
        _offset = end;
        return _line;
    }

    XmlElement Convert(pugi::xml_node node, int depth) {
        XmlElement element{.tag = node.name(), .line = LineAt(node.offset_debug())};
        if (depth > MaxDepth) throw Error("{}:{}: elements are nested too deeply", _source, element.line);
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        return element;
    }

private:
    std::string_view _text;
    std::string_view _source;
    std::size_t _offset = 0;
    int _line = 1;
};

} // namespace

XmlElement ParseXml(std::string_view text, std::string_view source) {
    if (text.size() > MaxBytes) throw Error("{}: the file is too large", source);
    Converter converter(text, source);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw Error("{}:{}: {}", source, converter.LineAt(result.offset), result.description());
    return converter.Convert(document.document_element(), 0);
}

} // namespace vg
