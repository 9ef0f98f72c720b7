/*
 * Fills the popup anew on each showing: the hero's card, the progress towards the required number,
 * and a row with a button for each source. The rows carry their own callbacks, so the popup knows
 * nothing of where they lead.
 */
#include "meta/screens/heroes/GetHeroCardsPopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

// With 3 of 10 the 3 is red; with 12 of 10 the text is a plain 12/10, not cut to the target. A
// target below 1 means that nothing more is needed and gives the maximum text.
std::string ProgressText(int owned, int required) {
    if (required < 1) return Loc::Get("Common/MAX");
    if (owned < required) return fmt::format("<color=red>{}</color>/{}", owned, required);
    return fmt::format("{}/{}", owned, required);
}

} // namespace

GetHeroCardsPopup::GetHeroCardsPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void GetHeroCardsPopup::OnShow(const GetHeroCardsPopupData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find("heroCardItem").GetOrAdd<RewardItemView>().Setup(data.cardReward);
    Find<FillBar>("cardsBar").SetProgress(data.ownedCards, data.requiredCards);
    Find<Label>("cardsProgressText").SetText(ProgressText(data.ownedCards, data.requiredCards));

    // Without this, a second showing would add its rows below those of the first.
    _rows.DestroyChildren();
    for (const GetHeroCardsRowModel& model : data.rows) AddRow(model);
    Find<ScrollView>("sourcesScroll").ScrollToStart();
}

void GetHeroCardsPopup::AddRow(const GetHeroCardsRowModel& model) {
    Node& row = _rows.Instantiate("heroes/card_source");
    row.SetName(model.name);
    row.Find<Image>("icon").SetSprite(model.icon);
    row.Find<Label>("sourceTitle").SetText(model.title);
    row.Find<Label>("sourceDescription").SetText(model.description);
    Button& go = row.Find<Button>("goButton");
    // The state changes the colour alone; the button is listened to either way.
    SetButtonSkin(go.GetNode(), model.isActive ? ButtonColorPreset::Green : ButtonColorPreset::Gray);
    go.Listen(go.OnClick, model.onGo);
}

} // namespace vg
