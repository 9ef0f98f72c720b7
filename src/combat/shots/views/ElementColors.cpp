/*
 * Reads the colours once, with the regular one as the fallback for the rest.
 */
#include "combat/shots/views/ElementColors.h"

#include "engine/scene/PrefabElement.h"

namespace vg {

ElementColors::ElementColors(const PrefabElement& element) {
    const Color regular = element.GetColor("data-regular");
    const auto read = [&](std::string_view name) { return element.GetColor(name, regular); };
    // Of indexes this by ElementalType's value, so the order must match.
    _byElement = {regular, read("data-burning"), read("data-freezing"), read("data-shocking"), read("data-poison")};
    _shadow = read("data-shadow");
}

} // namespace vg
