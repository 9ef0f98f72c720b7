/*
 * Draws the hero picker from its record: the header's chosen hero above, a recycled grid of
 * choices below. OnShow fills the header and hands the list a binder, and the list then calls
 * BindCell with an index into the record's heroes. Taps change nothing here. They go out through
 * the record's callbacks, looked up in Data() at the moment of the tap, so a tap reaches the
 * record shown by then.
 */
#include "pvp/arena_ui/PvpArenaLineupSelectHeroPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

namespace vg {

PvpArenaLineupSelectHeroPopup::PvpArenaLineupSelectHeroPopup(Node& node)
    : PopupBase(node), _list(Find<RecyclingList>("heroList")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("removeButton", [this] { Invoke(Data().onRemove); });
    OnTap("saveButton", [this] { Invoke(Data().onSave); });
}

void PvpArenaLineupSelectHeroPopup::OnShow(const PvpArenaSelectHeroData& data) {
    const PvpArenaLineupSelectHeroHeaderViewData& header = data.header;
    Node& preview = Find("headerPreview");
    preview.Find("filled").SetActive(!header.isEmpty);
    preview.Find("empty").SetActive(header.isEmpty);
    if (!header.isEmpty)
        preview.Find("heroItem").GetOrAdd<HeroItemView>().Show(header.heroId, header.tier, header.level);
    Label& name = Find<Label>("heroNameText");
    name.GetNode().SetActive(!header.isEmpty);
    name.SetText(header.name);
    Find("emptyHint").SetActive(header.isEmpty);
    Find("starHolder").SetActive(!header.isEmpty);
    ShowHeroStars(Find("starHolder"), header.stars);
    Find<Label>("damageValueText").SetText(header.damageText);
    Find<Label>("hpValueText").SetText(header.hpText);
    Find("removeButton").SetActive(data.showRemoveButton);
    _list.SetRows(static_cast<int>(data.heroes.size()), [this](Node& cell, int index) { BindCell(cell, index); });
}

// The index has to lie within the heroes of the record held now, as it isn't checked.
void PvpArenaLineupSelectHeroPopup::BindCell(Node& cell, int index) {
    const PvpArenaHeroChoiceData& hero = Data().heroes[static_cast<std::size_t>(index)];
    // A hero not yet owned shows no level.
    cell.Find("heroItem")
        .GetOrAdd<HeroItemView>()
        .Show(hero.heroId, hero.tier, hero.locked ? std::nullopt : std::optional(hero.level));
    cell.Find<Label>("nameText").SetText(hero.name);
    ShowHeroStars(cell.Find("starHolder"), hero.stars);
    cell.Find("inLineupMark").SetActive(hero.inUse);
    cell.Find("lockedMark").SetActive(hero.locked);
    cell.Find("badge/improveMark").SetActive(hero.showNotification);
    // Set for both cases, or a cell that last showed a locked hero would stay faint under an owned
    // one.
    cell.Find("heroItem").SetAlpha(hero.locked ? 0.45f : 1);
    // A row is reused for other heroes as the list scrolls: a tap acts on the one it shows now.
    if (_heroOfCell.insert_or_assign(&cell, hero.heroId).second)
        Listen(cell.Find<Button>("pickButton").OnClick, [this, &cell] {
            // A copy, since a callback that redraws the grid can rebind this cell and overwrite
            // the id in the map while it is still being used.
            const std::string heroId = _heroOfCell.at(&cell);
            if (Data().onHeroClicked) Data().onHeroClicked(heroId);
        });
}

} // namespace vg
