#pragma once

#include "base/container/Handler.h"

#include <string>

namespace vg {

class BasicRewardHandler;
class HeroService;
struct HeroVisualConfig;
class PopupLoader;
class Router;

/// Unlocks a hero, if the player confirms.
class HeroUnlockConfirmationHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        HeroService& heroes;
        const HeroVisualConfig& visuals;
        Router& router;
    };
    explicit HeroUnlockConfirmationHandler(Deps deps) : _deps(deps) {}

    Task<> Execute(std::string heroId);

private:
    Deps _deps;
};

/// Takes a hero back to level 1, if the player confirms, and shows the refund.
class HeroLevelDownConfirmationHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        HeroService& heroes;
        const HeroVisualConfig& visuals;
        Router& router;
        Factory<BasicRewardHandler> rewards;
    };
    explicit HeroLevelDownConfirmationHandler(Deps deps) : _deps(deps) {}

    Task<> Execute(std::string heroId);

private:
    void ConfirmLevelDown(std::string_view heroId, int refund);

    Deps _deps;
};

} // namespace vg
