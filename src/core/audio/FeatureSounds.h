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

/// The tracks that one feature brings, each named by its baked file under "music/". `PlayFeatureMusicEvent` plays one
/// by that name, as the one track.
class IFeatureMusic {
public:
    virtual ~IFeatureMusic() = default;
    virtual std::span<const std::string_view> Names() const = 0;
};

/// `Music::All` lists the feature's tracks.
template <class Music> class FeatureMusic final : public IFeatureMusic {
public:
    std::span<const std::string_view> Names() const override { return Music::All; }
};

/// Registers the tracks that `Music::All` lists, from the feature's own installer.
template <class Music> void AddFeatureMusic(Scope& scope) {
    scope.Add<FeatureMusic<Music>>().template As<IFeatureMusic>();
}

} // namespace vg
