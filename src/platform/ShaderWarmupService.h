#pragma once

#include "base/tasks/Task.h"

namespace vg {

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

private:
    Task<> WarmUpViaTemplateAsync();

    Deps _deps;
};

} // namespace vg
