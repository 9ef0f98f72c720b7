#pragma once

#include "base/math/Gradient.h"
#include "config/visuals/ElementalConfig.h"
#include "engine/particles/ParticleEmitter.h"

#include <span>
#include <string_view>
#include <vector>

namespace vg {

/// The emitters of a view that take their colours over life from one record of a designer asset.
template <class Palette> class TintedEmitters final {
public:
    struct Slot {
        std::string_view nodeName;
        Gradient Palette::* gradient;
    };

    TintedEmitters(const Node& root, std::span<const Slot> slots) {
        for (const Slot& slot : slots)
            _emitters.emplace_back(&root.Find(slot.nodeName).template Get<ParticleEmitter>(), slot.gradient);
    }

    void ApplyGradients(const Palette& palette) const {
        for (const auto& [emitter, gradient] : _emitters) emitter->Settings().colorOverLife = palette.*gradient;
    }

private:
    std::vector<std::pair<ParticleEmitter*, Gradient Palette::*>> _emitters;
};

/// An asset's colours for an element, or for the shadow. Null when it has none.
[[nodiscard]] const auto* PaletteOf(const auto& asset, ElementalType element, bool fromShadow) {
    return fromShadow ? &asset.shadowConfig : asset.elementalConfig.TryGet(element);
}

} // namespace vg
