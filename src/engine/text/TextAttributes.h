#pragma once

#include "engine/text/TextStyle.h"

#include <string>
#include <string_view>

namespace vg {

class Node;
class PrefabElement;

/// Reads `font-size`, `min-font-size`, `align` (left, center, right), `valign` (top, middle, bottom), `wrap`, `rich`,
/// `line-spacing`, `color`, `outline`, `outline-color` and `shadow`, over `style`.
TextStyle ReadTextStyle(const PrefabElement& element, TextStyle style = {});

/// An attribute's text, looked up if it is written "@Key".
std::string ReadText(const Node& node, const PrefabElement& element, std::string_view attribute);

} // namespace vg
