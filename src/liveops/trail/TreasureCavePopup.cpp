#include "liveops/trail/TreasureCavePopup.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

TreasureCavePopup::TreasureCavePopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _board(Find("stage").Add<EventBoardView>("liveops/trail_studio", "boardView")),
      _controls(*this, _board) {
    OnTap("infoButton", [this] { Data().onInfo(); });
}

void TreasureCavePopup::OnShow(const TreasureCavePopupData& data) {
    const TreasureHuntBoardTheme& theme = _deps.themes.Get(data.ThemeKey);
    Find<Label>("titleText").SetText(theme.CaveTitle());
    Find<Image>("headerImage").SetSprite(theme.caveHeader);
    Find<Image>("headerBackgroundImage").SetSprite(theme.caveHeaderBackground);
    Find<Image>("bottomBackground").SetSprite(theme.caveBottomBackground);
    Find<Image>("bottomBackgroundHeader").SetSprite(theme.caveBottomBackgroundHeader);
    Find<Image>("boardBehindBackground").SetSprite(theme.caveBoardBehindBackground);
    Find<Image>("rewardBehindBackground").SetSprite(theme.caveRewardBehindBackground);
    Find<Image>("magicButton/icon").SetSprite(theme.caveCurrencyIcon);
    _emptySlots = theme.caveEmptySlotSprites;
    _seeds = data.seeds;
    ShowSeeds();
    _controls.Show(data.controls);
}

void TreasureCavePopup::OnUpdate() { _controls.Update(UnscaledDeltaTime()); }

void TreasureCavePopup::ShowSeeds() {
    Node& slots = Find("seedSlots");
    for (Node* child : std::vector<Node*>(slots.Children().begin(), slots.Children().end())) child->Destroy();
    for (std::size_t group = 0; group < _seeds.size(); ++group) {
        const SeedDisplayItem& seed = _seeds[group];
        Node& slot = slots.Instantiate("liveops/trail_seed_slot");
        slot.SetName(seed.color);
        // An empty mark shows the theme's look for this group when it has one, else a shadow of the seed.
        const std::string* empty = group < _emptySlots.size() ? &_emptySlots[group] : nullptr;
        for (int mark = 0; mark < SeedSlots; ++mark) {
            Image& image = slot.Find<Image>(fmt::format("mark{}", mark + 1));
            const bool filled = mark < seed.collected;
            image.SetSprite(filled || !empty ? seed.icon : *empty);
            image.GetNode().SetAlpha(filled || empty ? 1.f : 0.25f);
        }
        Node& prize = slot.Find("prizeTile");
        prize.SetActive(seed.prize.has_value());
        if (seed.prize) prize.GetOrAdd<RewardItemView>().Setup(*seed.prize);
        // A colour filled up lights its slot.
        slot.Get<Image>().SetSprite(seed.collected >= SeedSlots ? "ui/tag_green" : "ui/tag_dark");
    }
}

Task<> TreasureCavePopup::AnimateSeedCollect(std::string color, std::optional<Vec2> fromScreen) {
    const auto found = std::ranges::find(_seeds, color, &SeedDisplayItem::color);
    // A colour without a group, or whose group is full, shows nothing more.
    if (found == _seeds.end() || found->collected >= SeedSlots) co_return;
    Node& slot = Find("seedSlots").Find(color);
    const Node& mark = slot.Find(fmt::format("mark{}", found->collected + 1));
    bool flew = false;
    if (fromScreen) flew = co_await FlySeed(found->icon, *fromScreen, ScreenRect(mark).Center());
    ++found->collected;
    ShowSeeds();
    // Only a seed seen landing celebrates the group it fills.
    if (flew && found->collected == SeedSlots) Find("seedSlots").Find(color).Get<Animator>().Play(CompleteClip);
}

// Along a curve that rises between the two points, shrinking as it goes, and a bounce where it lands.
Task<bool> TreasureCavePopup::FlySeed(std::string icon, Vec2 fromScreen, Vec2 toScreen) {
    Node& flyer = Find("flyingIcon");
    const Node& layer = *flyer.Parent();
    const std::optional<Vec2> start = ScreenToLocal(layer, fromScreen);
    const std::optional<Vec2> end = ScreenToLocal(layer, toScreen);
    if (!start || !end) co_return false;
    const Vec2 control = (*start + *end) * 0.5f + Vec2{0, Length(*end - *start) * FlyArcHeight};
    flyer.Get<Image>().SetSprite(icon);
    flyer.SetLocalPosition(*start);
    flyer.SetScale(FlyStartScale);
    flyer.SetActive(true);
    co_await Tweens::Value(flyer, 0.f, 1.f, FlySeconds, [&flyer, from = *start, control, to = *end](float t) {
        const float u = 1 - t;
        flyer.SetLocalPosition(from * (u * u) + control * (2 * u * t) + to * (t * t));
        flyer.SetScale(FlyStartScale + (FlyEndScale - FlyStartScale) * std::clamp(t, 0.f, 1.f));
    });
    co_await Tweens::Scale(flyer, FlyEndScale * 1.3f, 0.1f).Eased(Ease::OutQuad);
    co_await Tweens::Scale(flyer, FlyEndScale, 0.15f).Eased(Ease::OutBounce);
    flyer.SetActive(false);
    co_return true;
}

} // namespace vg
