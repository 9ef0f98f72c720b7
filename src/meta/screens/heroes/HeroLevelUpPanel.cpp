/*
 * Runs the panel that sells levels and stars for one hero, on two tabs that share a price line and
 * a buy button. Open sizes the panel, picks a tab, hands the offer to Refresh and slides the panel
 * in. Refresh stores the offer and calls Draw, which also runs when a tab is selected and reads
 * everything from the stored offer. Purchases go out as signals, and the numbers change when
 * Refresh brings a new offer.
 */
#include "meta/screens/heroes/HeroLevelUpPanel.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RecyclingList.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "ui/widgets/EnumTabController.h"
#include "ui/widgets/HoldRepeatButton.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float SlideSeconds = 0.18f;
/// How far above the grid's top edge it reaches: not at all, so that the hero's level stays in sight as it climbs.
constexpr float TopOffset = 0;
constexpr float HoldDelay = 0.4f;
constexpr float RepeatInterval = 0.15f;
// The chosen tab stands taller than the other, with a larger icon.
constexpr float SelectedTabHeight = 136;
constexpr float DeselectedTabHeight = 106;
constexpr Vec2 SelectedIconSize{90, 90};
constexpr Vec2 DeselectedIconSize{82, 82};

// The owned amount turns red only when it is short; owning exactly the cost counts as enough.
std::string FormatCost(int owned, int required) {
    return fmt::format("<color={}>{}</color> / {}", owned < required ? "red" : "white",
                       NumberFormatter::ToCompact(owned), NumberFormatter::ToCompact(required));
}

std::string DefaultTitleForTier(int requiredStars) {
    if (requiredStars == 1) return Loc::Get("Heroes/HPSkill");
    if (requiredStars == 3) return Loc::Get("Heroes/DamageSkill");
    return {};
}

void StyleTab(Node& tab, bool selected) {
    tab.SetSize({tab.Size().x, selected ? SelectedTabHeight : DeselectedTabHeight});
    tab.Find("icon").SetSize(selected ? SelectedIconSize : DeselectedIconSize);
}

// Rows are recycled between perks, so each part is switched on or off explicitly; one left out
// would keep the state of the perk shown before.
void ShowPerk(Node& row, const HeroLevelPerk& perk) {
    row.Find<Label>("descriptionText").SetText(perk.description);
    row.Find<Label>("unlockContainer").SetText(Loc::Format("Common/Lvl", perk.requiredLevel));
    row.Find("unlockContainer").SetActive(!perk.reached);
    row.Find("reachedMark").SetActive(perk.reached);
    row.Find("grayOutLayer").SetActive(!perk.reached);
}

void ShowPerk(Node& row, const HeroStarPerk& perk) {
    row.Find<Label>("titleText").SetText(perk.title.empty() ? DefaultTitleForTier(perk.requiredStars) : perk.title);
    row.Find<Label>("descriptionText").SetText(perk.description);
    ShowRequiredStars(row.Find("stars"), perk.requiredStars);
    row.Find("allHeroesBadge").SetActive(perk.isAllHeroes);
    row.Find("grayOutLayer").SetActive(!perk.reached);
}

/// `perks` must outlast the showing.
template <class Perk> void ShowPerks(Node& list, const std::vector<Perk>& perks, bool shown) {
    // Rows are bound through the callback, which holds a reference to `perks` and not a copy.
    list.SetActive(shown);
    list.Get<RecyclingList>().SetRows(static_cast<int>(perks.size()),
                                      [&perks](Node& row, int index) { ShowPerk(row, perks[index]); });
}

} // namespace

HeroLevelUpPanel::HeroLevelUpPanel(Node& node) : Behaviour(node), _tabs(Find("tabs").Add<EnumTabController<Tab>>()) {
    _tabs.AddTab(Tab::Level, "levelUpTab").AddTab(Tab::Star, "starUpTab");
    Listen(_tabs.OnTabSelected, this, &HeroLevelUpPanel::Draw);
    Listen(Find<Button>("closeButton").OnClick, [this] { CloseClicked.Emit(); });
    Listen(Find<Button>("maxLevelUpButton").OnClick, [this] { MaxLevelUpClicked.Emit(); });
    // The tab is read each time the button fires, so the one button buys levels or stars without
    // being wired again.
    const auto buyOne = [this] { (_tabs.Current() == Tab::Level ? LevelUpClicked : StarUpClicked).Emit(); };
    Find("levelUpButton").Add<HoldRepeatButton>().Configure(buyOne, HoldDelay, RepeatInterval);
}

// The order matters: the height must be known before the slide, and the offer must be read for the
// tab before it is moved into Refresh.
void HeroLevelUpPanel::Open(HeroUpgradeOffer offer) {
    Node& panel = GetNode();
    _isOpen = true;
    panel.SetActive(true);
    FitToGrid();
    // Stars come first when both can be paid for. If the selection already causes a draw, that one
    // still uses the previous offer, and Refresh draws again with the new one.
    _tabs.Select(offer.star.IsAffordable() ? Tab::Star : Tab::Level);
    Refresh(std::move(offer));
    for (ScrollView* list : panel.GetAllInChildren<ScrollView>()) list->ScrollToStart();

    // A closing slide still under way would carry the panel down again and switch it off at its
    // end.
    _slide.Stop();
    // Starts one panel height below its place: a panel 700 high starts at -700 and rises to 0.
    panel.SetPosition({0, -panel.Size().y});
    _slide = Tweens::MoveY(panel, 0, SlideSeconds);
}

void HeroLevelUpPanel::Refresh(HeroUpgradeOffer offer) {
    // The lists' row callbacks refer to the perk vectors inside `_offer`, so Draw must follow at
    // once to bring the row counts into line with the new ones.
    _offer = std::move(offer);
    Find("levelUpTab/redDot").SetActive(_offer.level.IsAffordable());
    Find("starUpTab/redDot").SetActive(_offer.star.IsAffordable());
    Draw();
}

// Measured at each opening, as the screen's shape may have changed since.
void HeroLevelUpPanel::FitToGrid() {
    Node& panel = GetNode();
    const Node* grid = _grid.Get();
    const Node* parent = panel.Parent();
    // Without a grid or a parent the panel keeps the size it has.
    if (!grid || !parent) return;
    const Rect gridRect = grid->LocalRect();
    // The grid and the panel may hang under different nodes, so the grid's top edge goes through
    // world space into the parent's coordinates.
    const std::optional<Vec2> top = parent->ToLocal(grid->ToWorld({gridRect.min.x, gridRect.max.y}));
    if (!top) return;
    // The height of the panel's lower anchor, measured from the parent's pivot as `top` is. For a
    // parent 1000 high with its pivot at 0.5 and an anchor at 0, this is -500; a grid top at 200
    // then makes the panel 700 high.
    const float bottom = (panel.AnchorMin().y - parent->Pivot().y) * parent->Size().y;
    panel.SetSize({panel.Size().x, TopOffset + top->y - bottom});
}

void HeroLevelUpPanel::Close() {
    Node& panel = GetNode();
    // Cleared at once, while the node stays active until the slide has ended.
    _isOpen = false;
    _slide.Stop();
    _slide = Tweens::MoveY(panel, -panel.Size().y, SlideSeconds).Eased(Ease::InQuad);
    _slide.OnComplete([&panel] { panel.SetActive(false); });
}

void HeroLevelUpPanel::Draw() {
    const bool levels = _tabs.Current() == Tab::Level;
    StyleTab(Find("levelUpTab"), levels);
    StyleTab(Find("starUpTab"), !levels);
    // The tabs have just changed size, so their row is laid out again.
    RebuildLayout(Find("tabs"));
    Find("maxLevelUpButton").SetActive(levels);
    Find<Label>("levelUpButton/label").SetText(Loc::Get(levels ? "Common/LevelUp" : "MainMenu/StarUp"));
    DrawPrice(levels ? _offer.level : _offer.star);
    // Both lists get their rows on each draw, and `levels` decides which of them is visible.
    ShowPerks(Find("levelUpList"), _offer.levelPerks, levels);
    ShowPerks(Find("starUpList"), _offer.starPerks, !levels);
}

void HeroLevelUpPanel::DrawPrice(const HeroPrice& price) {
    using enum ButtonColorPreset;
    Find<Image>("currencyIcon").SetSprite(price.icon);
    // A price without a cost means that there is nothing left to buy, and shows the maximum text
    // in place of the amounts.
    Find<Label>("priceText").SetText(price.cost ? FormatCost(price.owned, *price.cost) : Loc::Get("Common/MAX"));
    SetButtonSkin(Find("levelUpButton"), price.IsAffordable() ? Yellow : Gray);
    // Coloured on the star tab too, where Draw has hidden this button.
    SetButtonSkin(Find("maxLevelUpButton"), price.IsAffordable() ? Blue : Gray);
}

} // namespace vg
