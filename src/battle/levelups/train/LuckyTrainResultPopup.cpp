#include "battle/levelups/train/LuckyTrainResultPopup.h"

#include "base/log/GameLogger.h"
#include "battle/levelups/acquired/ItemCardFace.h"
#include "config/visuals/ItemVisuals.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace vg {

LuckyTrainResultPopup::LuckyTrainResultPopup(Node& node) : PopupBase(node) {
    for (Node* card : _cards.Children()) card->Add<ItemCardFace>();
    OnTap("claimButton", [this] { Hide(); });
}

void LuckyTrainResultPopup::OnShow(const LuckyTrainResultPopupData& data) {
    _claimButton.SetActive(false);
    Find<Label>("coinsText").SetText("+" + std::to_string(data.coinsEarned));
    for (std::size_t index = 0; Node * card : _cards.Children()) {
        Tweens::Stop(*card);
        card->SetAlpha(0);
        card->SetActive(index < data.items.size());
        if (!card->IsActiveSelf()) continue;
        const Item& item = data.items[index];
        card->Get<ItemCardFace>().ShowCard(ItemCardText::Of(item));
        const std::string_view icon = Service<ItemIconDatabaseSo>().GetIconById(item.id);
        GameLogger::Log("LUCKTRAIN", "[LuckyTrainResultPopup] Setup item {0} at view index {1}: {2} ({3}) - icon: {4}",
                        index, index, item.name, item.quality, icon.empty() ? "NULL" : icon);
        ++index;
    }
    Spawn(DealCards());
}

Task<> LuckyTrainResultPopup::DealCards() {
    co_await DelayUnscaled(Tuning("data-initial-delay"));
    for (int index = 0; Node * card : _cards.Children()) {
        if (!card->IsActiveSelf()) break;
        AnimateAppear(*card);
        GameLogger::Log("LUCKTRAIN", "[LuckyTrainResultPopup] Animating item {0} at view index {1}", index, index);
        ++index;
        co_await DelayUnscaled(Tuning("data-delay-between-items"));
    }
    _claimButton.SetActive(true);

    if (!Data().autoClaimDelaySeconds) co_return;
    co_await DelayUnscaled(*Data().autoClaimDelaySeconds);
    Hide();
}

void LuckyTrainResultPopup::AnimateAppear(Node& card) const {
    card.SetAlpha(1);
    card.SetScale(Tuning("data-start-scale"));
    Tweens::Scale(card, 1.f, Tuning("data-appear-duration")).Eased(Ease::OutBack).Unscaled();
    EventBus::Publish(PlayUiSfxEvent{UiSfxId::RewardEarn});
}

float LuckyTrainResultPopup::Tuning(std::string_view name) const { return GetNode().Source()->Float(name); }

} // namespace vg
