#pragma once

#include "base/Lifetime.h"
#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/services/heroes/HeroService.h"

namespace vg {

template <class T> class EnumTabController;

/// What the next level or star costs, in a currency of its own.
struct HeroPrice {
    std::optional<int> cost; ///< None when there is nothing more to buy.
    int owned = 0;
    std::string icon;

    bool IsAffordable() const { return cost && owned >= *cost; }
};

struct HeroUpgradeOffer {
    std::vector<HeroLevelPerk> levelPerks;
    HeroPrice level;
    std::vector<HeroStarPerk> starPerks;
    HeroPrice star;
};

/// Slides up over the hero grid, with a tab for levels and one for stars. It only shows an offer and reports taps.
class HeroLevelUpPanel final : public Behaviour {
public:
    explicit HeroLevelUpPanel(Node& node);

    /// The grid that it slides up over: it reaches from the bottom of its parent to the grid's top edge.
    void MeasureAgainst(Node& grid) { _grid = grid; }
    /// Opens on the stars if one can be bought.
    void Open(HeroUpgradeOffer offer);
    /// Stays on its tab.
    void Refresh(HeroUpgradeOffer offer);
    void Close();
    bool IsOpen() const { return _isOpen; }

    Signal<> LevelUpClicked;
    Signal<> MaxLevelUpClicked;
    Signal<> StarUpClicked;
    Signal<> CloseClicked;

private:
    enum class Tab { Level, Star };

    void FitToGrid();
    void Draw();
    void DrawPrice(const HeroPrice& price);

    EnumTabController<Tab>& _tabs;
    HeroUpgradeOffer _offer;
    Handle<Node> _grid;
    Tween _slide;
    bool _isOpen = false;
};

} // namespace vg
