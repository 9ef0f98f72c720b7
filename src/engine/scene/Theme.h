#pragma once

#include "base/containers/StringMap.h"
#include "base/math/Color.h"
#include "base/records/Xml.h"

namespace vg {

/// The named colours and styles of prefabs/theme.xml:
///
///     <color name="gain" value="#8dff6b"/>
///     <style name="caption" font-size="44" color="soft"/>
class Theme final {
public:
    Theme() = default;
    Theme(const XmlElement& root, std::string_view file);

    /// Takes a name or "#rrggbb[aa]".
    std::optional<Color> FindColor(std::string_view text) const;
    /// The element whose attributes, but for its name, make up the style.
    const XmlElement* FindStyle(std::string_view name) const;

private:
    StringMap<Color> _colors;
    StringMap<XmlElement> _styles;
};

} // namespace vg
