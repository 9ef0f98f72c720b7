#pragma once

#include "core/enums/HeroEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

struct PvpArenaHeroChoiceData {
    std::string heroId;
    HeroTier tier{};
    std::string name;
    int level = 0;
    /// None lit for a hero not yet owned.
    int stars = 0;
    /// Stands in another slot of the lineup being edited; choosing it swaps the two.
    bool inUse = false;
    bool locked = false;
    /// Owned, free, and the slot being filled is empty.
    bool showNotification = false;
};

/// The hero chosen for the slot, above the grid; empty when the slot is to be left free.
struct PvpArenaLineupSelectHeroHeaderViewData {
    bool isEmpty = true;
    std::string heroId;
    HeroTier tier{};
    std::string name;
    int level = 0;
    int stars = 0;
    std::string damageText = "-";
    std::string hpText = "-";
};

struct PvpArenaSelectHeroData {
    PvpArenaLineupSelectHeroHeaderViewData header;
    std::vector<PvpArenaHeroChoiceData> heroes;
    /// Whether the chosen hero may leave the slot: never the lineup's only one.
    bool showRemoveButton = false;
    /// A hero of the grid was tapped.
    std::function<void(const std::string&)> onHeroClicked;
    std::function<void()> onRemove;
    std::function<void()> onSave;
};

/// Every hero, one of which goes into a slot of the lineup: a tap puts a hero in the header, and saving puts the
/// header's hero in the slot. Those not yet owned are shown locked.
class PvpArenaLineupSelectHeroPopup final : public PopupBase<PvpArenaSelectHeroData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaLineupSelectHero";

    explicit PvpArenaLineupSelectHeroPopup(Node& node);

private:
    void OnShow(const PvpArenaSelectHeroData& data) override;
    void BindCell(Node& cell, int index);

    RecyclingList& _list;
    std::map<const Node*, std::string> _heroOfCell;
};

} // namespace vg
