/*
 * Draws the lineup it is given and passes taps on to the callbacks in its data. The taps are wired
 * once, in the constructor, and read the data only when pressed, so they use whichever callbacks
 * are current then.
 */
#include "pvp/arena_ui/PvpArenaLineupPopup.h"

#include "engine/ui/Label.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <fmt/format.h>

namespace vg {

PvpArenaLineupPopup::PvpArenaLineupPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    for (int index = 0; index < 3; ++index)
        OnTap(fmt::format("slotButton{}", index), [this, index] { Invoke(Data().onSlot, index); });
    OnTap("confirmButton", [this] { Invoke(Data().onConfirm); });
}

void PvpArenaLineupPopup::OnClosePressed() {
    // With a callback set, nothing is hidden here: whoever set it has to hide the popup.
    if (Data().onClose)
        Data().onClose();
    else
        PopupBase::OnClosePressed();
}

void PvpArenaLineupPopup::OnShow(const PvpArenaLineupData& data) {
    for (int index = 0; index < 3; ++index) {
        Node& slot = Find(fmt::format("slot{}", index));
        // Slots fill from index 0: with two heroes, slots 0 and 1 show as filled and slot 2 as
        // empty.
        const bool filled = index < static_cast<int>(data.slots.size());
        slot.Find("filled").SetActive(filled);
        slot.Find("empty").SetActive(!filled);
        // An owned hero is free to take the place.
        slot.Find("empty/badge/improveMark").SetActive(!filled && data.canAdd);
        slot.Find("starHolder").SetActive(filled);
        if (!filled) continue;
        const PvpArenaLineupSlotData& hero = data.slots[static_cast<std::size_t>(index)];
        // The hero's card on the backdrop of its tier, with its level.
        slot.Find("heroItem").GetOrAdd<HeroItemView>().Show(hero.heroId, hero.tier, hero.level);
        slot.Find<Label>("nameText").SetText(hero.name);
        ShowHeroStars(slot.Find("starHolder"), hero.stars);
    }
    Find<Label>("powerText").SetText(data.powerText);
}

} // namespace vg
