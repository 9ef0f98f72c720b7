#pragma once

#include "base/math/Color.h"
#include "core/enums/ElementalType.h"

#include <array>

namespace vg {

class PrefabElement;

/// A colour for each element, and one for the work of the hero's shadow, from a prefab's `data-regular`,
/// `data-burning`, `data-freezing`, `data-shocking`, `data-poison` and `data-shadow`. One that is left out is the
/// regular one.
class ElementColors final {
public:
    explicit ElementColors(const PrefabElement& element);

    /// The shadow wins over every element.
    [[nodiscard]] Color Of(ElementalType element, bool isShadowed) const {
        return isShadowed ? _shadow : _byElement[static_cast<std::size_t>(element)];
    }

private:
    std::array<Color, 5> _byElement;
    Color _shadow;
};

} // namespace vg
