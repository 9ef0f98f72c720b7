#pragma once

#include "base/container/Scope.h"

#include <span>
#include <string_view>

namespace vg {

/// The sounds that one feature brings, each named by its baked file: "sfx/..." plays on the effects' voices, "ui/..."
/// on the interface's. The audio looks each up once when it is made and warns of one without a file;
/// `PlayFeatureSfxEvent` plays one by that name.
class IFeatureSounds {
public:
    virtual ~IFeatureSounds() = default;
    virtual std::span<const std::string_view> Names() const = 0;
};

/// `Sounds::All` lists the feature's sounds.
template <class Sounds> class FeatureSounds final : public IFeatureSounds {
public:
    std::span<const std::string_view> Names() const override { return Sounds::All; }
};

/// Registers the sounds that `Sounds::All` lists, from the feature's own installer.
template <class Sounds> void AddFeatureSounds(Scope& scope) {
    scope.Add<FeatureSounds<Sounds>>().template As<IFeatureSounds>();
}

} // namespace vg
