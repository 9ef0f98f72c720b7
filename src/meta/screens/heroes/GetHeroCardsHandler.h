#pragma once

#include "base/container/Handler.h"
#include "meta/screens/heroes/GetHeroCardsPopup.h"

namespace vg {

class HeroService;
class IHeroCardSource;
class PopupLoader;
class RewardDisplayService;
class Router;

/// Lists where a hero's cards can be won, and leads the player there.
class GetHeroCardsHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        HeroService& heroes;
        RewardDisplayService& display;
        Router& router;
        List<IHeroCardSource> sources;
    };
    explicit GetHeroCardsHandler(Deps deps) : _deps(std::move(deps)) {}

    /// Completes when the popup has closed. `onNavigate`, when given, runs as a place's button leaves for that place,
    /// before the popup hides.
    Task<> Execute(std::string heroId, std::function<void()> onNavigate = {});

private:
    std::vector<GetHeroCardsRowModel> BuildRows();
    void GoTo(IHeroCardSource& source);

    Deps _deps;
    std::function<void()> _onNavigate;
};

} // namespace vg
