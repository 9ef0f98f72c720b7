#pragma once

#include "base/containers/StringMap.h"
#include "base/records/Xml.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

class AssetFiles;

/// Turns a prefab file into plain elements: fills in parameters and slots, replaces kit tags and includes by what
/// they stand for, and merges styles. docs/prefabs.md describes the format.
class PrefabExpander final {
public:
    PrefabExpander(const AssetFiles& files, const Theme& theme) : _files(files), _theme(theme) {}

    PrefabElement Expand(std::string_view prefab);

    static std::string FileOf(std::string_view prefab);

private:
    using Attribute = PrefabElement::Attribute;
    struct Use;

    PrefabElement ExpandPrefab(std::string_view prefab, PrefabElement site, int depth);
    PrefabElement ExpandElement(const XmlElement& xml, Use& use, int depth);
    void AppendChildren(PrefabElement& parent, const XmlElement& xml, Use& use, int depth);
    void ApplyStyles(PrefabElement& element) const;
    bool HasFile(const std::string& file);
    const XmlElement& Parsed(const std::string& file, const PrefabElement& site);

    /// Removes the attribute, and gives its value.
    static std::optional<std::string> Take(PrefabElement& element, std::string_view name);

    const AssetFiles& _files;
    const Theme& _theme;
    StringMap<XmlElement> _parsed;
    StringMap<bool> _hasFile;
};

} // namespace vg
