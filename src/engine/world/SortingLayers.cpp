/*
 * Reads the drawing layers from an XML asset once, at construction, and from then on only answers
 * lookups by name.
 */
#include "engine/world/SortingLayers.h"

#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "base/records/Xml.h"

namespace vg {

SortingLayers::SortingLayers(Deps deps) {
    constexpr std::string_view File = "render/layers.xml";
    for (const XmlElement& element : ParseXml(deps.assets.Read(File), File).children) {
        // The depth is the number of layers already there, so the first element gets 0 and the
        // third 2.
        auto& [name, layer] = _layers.emplace_back("", SortingLayer{.depth = static_cast<int>(_layers.size())});
        for (const auto& [attribute, value] : element.attributes) {
            if (attribute == "name") name = value;
            if (attribute == "sort") layer.sortsByY = value == "y";
        }
    }
}

std::optional<SortingLayer> SortingLayers::Find(std::string_view name) const {
    // With duplicate names, the one listed first wins.
    for (const auto& [known, layer] : _layers)
        if (known == name) return layer;
    return std::nullopt;
}

SortingLayer SortingLayers::Get(std::string_view name) const {
    if (const auto layer = Find(name)) return *layer;
    throw Error("render/layers.xml has no layer '{}'", name);
}

} // namespace vg
