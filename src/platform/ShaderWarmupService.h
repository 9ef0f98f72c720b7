#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

class AssetFiles;
class IAnalyticsService;
class IDeviceClock;
class PrefabLibrary;
class Stage;

/// Draws a prefab for a few frames behind the splash cover, so that the shaders, glyphs and sprites in it are ready
/// before the player can act.
class ShaderWarmupService final {
public:
    struct Deps {
        Stage& stage;
        PrefabLibrary& prefabs;
        IDeviceClock& clock;
        IAnalyticsService& analytics;
    };
    explicit ShaderWarmupService(Deps deps) : _deps(deps) {}

    Task<> WarmupShadersAsync();

    /// The characters that the warm-up's texts draw.
    static std::u32string Characters(const AssetFiles& assets);

private:
    Task<> WarmUpViaTemplateAsync();

    Deps _deps;
};

} // namespace vg
