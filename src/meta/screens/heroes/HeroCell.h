#pragma once

#include "base/signals/Signal.h"
#include "core/enums/HeroEnums.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class HeroService;
struct HeroVisualConfig;

/// What one cell of the hero list shows: the state, tier, level and shards of its hero.
struct HeroCellModel {
    std::string id;
    bool unlocked = false;
    bool selected = false; ///< Fights the battles.
    bool focused = false;  ///< Stands on the stage.
    bool animateOpen = false;
    HeroTier tier = HeroTier::Normal;
    int level = 0;
    int shardCount = 0;
    int shardRequired = 0; ///< For the unlock or the next star; 0 at the last star.
    bool canUnlock = false;
    bool canImprove = false; ///< By a level or by a star.
};

/// One model for each hero of the roster, those that are owned first.
std::vector<HeroCellModel> BuildHeroCells(const HeroService& heroes, std::string_view focusedId, bool animateOpen);

enum class HeroCellAction { Focus, Use, LevelUp, Unlock };

/// A card of the hero grid. While it has the focus, it offers what can be done with its hero.
class HeroCell final : public Behaviour {
public:
    struct Deps {
        const HeroVisualConfig& visuals;
    };
    HeroCell(Node& node, Deps deps);

    void UpdateView(const HeroCellModel& model);

    Signal<std::string, HeroCellAction> OnActionClicked;

private:
    void UpdateShards(const HeroCellModel& model);
    void UpdateActionPanel(const HeroCellModel& model);

    Deps _deps;
    Node& _actionPanel = Find("actionPanel");
    std::string _heroId;
};

} // namespace vg
