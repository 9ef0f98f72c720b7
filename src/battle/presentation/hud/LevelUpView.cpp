/*
 * Shows a panel of item cards and reports which slot was tapped. The node stays active throughout:
 * being shown or hidden is a matter of alpha and input, which SetShown changes at once and the
 * async pair changes around a fade. UpdateView only fills the cards, so it can run while the panel
 * is hidden.
 */
#include "battle/presentation/hud/LevelUpView.h"

#include "battle/levelups/acquired/ItemCardFace.h"
#include "config/visuals/QualityColors.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {
namespace {

constexpr float FadeDuration = 0.3f;

} // namespace

LevelUpView::LevelUpView(Node& node) : Behaviour(node), _panel(node.GetOrAdd<PanelGroup>()) {
    for (Node* slot : _slots.Children()) {
        slot->Add<ItemCardFace>();
        // The index is fixed here, and matches the item's place in the data because UpdateView
        // fills the slots in child order.
        Listen(slot->Get<Button>().OnClick, [this, index = slot->SiblingIndex()] { OnSelected.Emit(index); });
    }
    Hide();
}

void LevelUpView::UpdateView(const LevelUpViewData& data) {
    Find<Label>("titleText").SetText(data.title.empty() ? Loc::Format("Gameplay/Level", data.levelIndex) : data.title);
    for (std::size_t i = 0; i < _slots.Children().size(); ++i) {
        Node& slot = *_slots.Children()[i];
        slot.SetActive(i < data.items.size());
        if (i >= data.items.size()) continue;
        slot.Get<ItemCardFace>().ShowCard(ItemCardText::Of(data.items[i]));
        // The mark of the item's kind takes the colour of its quality, and shows nothing for a quality with none.
        slot.Find<Image>("cornerMark").SetColor(Service<QualityColors>().Of(data.items[i].quality));
    }
}

Task<> LevelUpView::ShowAsync() {
    // Stops any fade under way and starts again from transparent, with input off until the fade is
    // done.
    Hide();
    co_await Tweens::Fade(GetNode(), 1, FadeDuration).Eased(Ease::InQuad).Unscaled();
    SetInput(true);
}

Task<> LevelUpView::HideAsync() {
    // The fade starts from whatever alpha the panel had reached, and input goes first so that a
    // card can't be picked on the way out.
    Tweens::Stop(GetNode());
    SetInput(false);
    co_await Tweens::Fade(GetNode(), 0, FadeDuration).Unscaled();
}

void LevelUpView::SetShown(bool isShown) {
    Tweens::Stop(GetNode());
    GetNode().SetAlpha(isShown ? 1 : 0);
    SetInput(isShown);
}

// Blocking goes off as well, or the transparent panel would still catch taps meant for what lies
// beneath.
void LevelUpView::SetInput(bool isOn) {
    _panel.SetInteractable(isOn);
    _panel.SetBlocksTaps(isOn);
}

} // namespace vg
