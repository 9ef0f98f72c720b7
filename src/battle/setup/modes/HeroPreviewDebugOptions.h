#pragma once

#include "core/diagnostics/DebugOptions.h"

namespace vg {

class GameModeSelector;
class HeroPreviewSelector;
class Router;

/// The developer's way into a battle that shows off one hero.
class HeroPreviewDebugOptions final : public IDebugOptionSource {
public:
    struct Deps {
        GameModeSelector& modes;
        HeroPreviewSelector& heroes;
        Router& router;
    };
    explicit HeroPreviewDebugOptions(Deps deps) : _deps(deps) {}

    std::vector<DebugOption> DebugOptions() override;

private:
    Deps _deps;
    std::string _heroName = "hero_blaze";
};

} // namespace vg
