#include "pvp/arena_ui/PvpArenaLineupSelectHeroPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
    if (!header.portrait.empty()) preview.Find<Image>("portrait").SetSprite(header.portrait);
    Label& name = Find<Label>("heroNameText");
    name.GetNode().SetActive(!header.isEmpty);
    name.SetText(header.name);
    Find("emptyHint").SetActive(header.isEmpty);
    Find<Label>("heroLevelText").SetText(header.isEmpty ? "" : Loc::Format("Common/Lv", header.level));
    Find("starHolder").SetActive(!header.isEmpty);
    ShowHeroStars(Find("starHolder"), header.stars);
    Find<Label>("damageValueText").SetText(header.damageText);
    Find<Label>("hpValueText").SetText(header.hpText);
    Find("removeButton").SetActive(data.showRemoveButton);
    _list.SetRows(static_cast<int>(data.heroes.size()), [this](Node& cell, int index) { BindCell(cell, index); });
}

void PvpArenaLineupSelectHeroPopup::BindCell(Node& cell, int index) {
    const PvpArenaHeroChoiceData& hero = Data().heroes[static_cast<std::size_t>(index)];
    if (!hero.portrait.empty()) cell.Find<Image>("portrait").SetSprite(hero.portrait);
    cell.Find<Label>("nameText").SetText(hero.name);
    cell.Find<Label>("levelText").SetText(hero.locked ? "" : Loc::Format("Common/Lv", hero.level));
    ShowHeroStars(cell.Find("starHolder"), hero.stars);
    cell.Find("inLineupMark").SetActive(hero.inUse);
    cell.Find("lockedMark").SetActive(hero.locked);
    cell.Find("badge/improveMark").SetActive(hero.showNotification);
    cell.Find("portrait").SetAlpha(hero.locked ? 0.45f : 1);
    if (_cellOfNode.insert_or_assign(&cell, index).second)
        Listen(cell.Find<Button>("pickButton").OnClick,
               [this, &cell] { Invoke(Data().onHeroClicked, _cellOfNode.at(&cell)); });
}

} // namespace vg
