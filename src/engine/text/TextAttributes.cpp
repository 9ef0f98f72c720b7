/*
 * Reads a label's style and its words from the attributes of a prefab element. The style is a
 * plain overlay on the one passed in, while the words may come from the text source among the
 * node's services.
 */
#include "engine/text/TextAttributes.h"

#include "engine/scene/Node.h"
#include "engine/scene/PrefabElement.h"
#include "engine/text/ITextSource.h"

namespace vg {

// `style` is a copy, and each of its values is handed over as the fallback for its own attribute,
// so defaults can be layered by passing one result into the next call.
TextStyle ReadTextStyle(const PrefabElement& element, TextStyle style) {
    style.size = element.Float("font-size", style.size);
    style.minSize = element.Float("min-font-size", style.minSize);
    style.align = element.Choice(
        "align", style.align, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    style.verticalAlign = element.Choice("valign", style.verticalAlign,
                                         {{"top", TextVerticalAlign::Top},
                                          {"middle", TextVerticalAlign::Middle},
                                          {"bottom", TextVerticalAlign::Bottom}});
    style.wrap = element.Bool("wrap", style.wrap);
    style.rich = element.Bool("rich", style.rich);
    style.lineSpacing = element.Float("line-spacing", style.lineSpacing);
    style.color = element.GetColor("color", style.color);
    style.outline = element.Float("outline", style.outline);
    style.outlineColor = element.GetColor("outline-color", style.outlineColor);
    style.shadow = element.Float("shadow", style.shadow);
    return style;
}

std::string ReadText(const Node& node, const PrefabElement& element, std::string_view attribute) {
    const std::string_view text = element.Text(attribute);
    // Only a leading '@' marks a key: "@Title" looks up "Title", while "a@b" is kept as written.
    if (!text.starts_with('@')) return std::string(text);
    const auto* texts = node.Services().TryGet<ITextSource>();
    // With no text source registered the bare key is shown, just as a source does for a key it
    // lacks.
    return texts ? texts->Text(text.substr(1)) : std::string(text.substr(1));
}

} // namespace vg
