#include "liveops/trail/TreasureCavePopup.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

TreasureCavePopup::TreasureCavePopup(Node& node)
    : PopupBase(node),
      _board(Find("stage").Add<EventBoardView>("liveops/trail_studio", "boardView")),
      _controls(*this, _board) {
    Listen(Find<PointerArea>("moveButton").OnPressed, [this](const PointerEvent&) { _controls.Pressed(); });
    Listen(Find<PointerArea>("moveButton").OnReleased, [this](const PointerEvent&) { _controls.Released(); });
    Listen(Find<PointerArea>("boardInput").OnClicked,
           [this](const PointerEvent& event) { _controls.BoardClicked(event); });
    OnTap("stopButton", [this] { _controls.StopClicked(); });
    OnTap("magicButton", [this] { Data().controls.onMagicMove(); });
    OnTap("infoButton", [this] { Data().onInfo(); });
}

void TreasureCavePopup::OnShow(const TreasureCavePopupData& data) {
    const TreasureHuntTheme& theme = TreasureHuntThemes::Get(data.ThemeKey);
    Find<Label>("titleText").SetText(Loc::Get(LocKeys::TreasureHuntThemeText(theme.themeKey, "CaveTitle")));
    Find<Image>("headerImage").SetSprite(theme.Sprite("cave_header"));
    Find<Image>("magicButton/icon").SetSprite(data.magicShearIcon);
    _seeds = data.seeds;
    ShowSeeds();
    _controls.Show(data.controls);
}

void TreasureCavePopup::OnUpdate() { _controls.Update(UnscaledDeltaTime()); }

void TreasureCavePopup::ShowSeeds() {
    Node& slots = Find("seedSlots");
    for (Node* child : std::vector<Node*>(slots.Children().begin(), slots.Children().end())) child->Destroy();
    for (const SeedDisplayItem& seed : _seeds) {
        Node& slot = slots.Instantiate("liveops/trail_seed_slot");
        slot.SetName(seed.color);
        for (int mark = 0; mark < SeedSlots; ++mark) {
            Image& image = slot.Find<Image>(fmt::format("mark{}", mark + 1));
            image.SetSprite(seed.icon);
            image.GetNode().SetAlpha(mark < seed.collected ? 1.f : 0.25f);
        }
        Node& prize = slot.Find("prizeTile");
        prize.SetActive(seed.prize.has_value());
        if (seed.prize) prize.GetOrAdd<RewardItemView>().Setup(*seed.prize);
        slot.Find<Label>("countText").SetText(fmt::format("{}/{}", std::min(seed.collected, SeedSlots), SeedSlots));
    }
}

Task<> TreasureCavePopup::AnimateSeedCollect(std::string color) {
    const auto found = std::ranges::find(_seeds, color, &SeedDisplayItem::color);
    if (found == _seeds.end()) co_return;
    ++found->collected;
    Node& slot = Find("seedSlots").Find(color);
    co_await Tweens::PunchScale(slot, 0.2f, 0.3f);
    ShowSeeds();
}

} // namespace vg
