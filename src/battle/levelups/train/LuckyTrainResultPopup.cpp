#include "battle/levelups/train/LuckyTrainResultPopup.h"

#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "battle/levelups/acquired/ItemCardFace.h"
#include "battle/levelups/train/LuckyTrainUtil.h"
#include "config/visuals/ItemVisuals.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

#include <span>

namespace vg {
namespace {

constexpr std::string_view Tag = "LUCKTRAIN";

} // namespace

LuckyTrainResultPopup::LuckyTrainResultPopup(Node& node) : PopupBase(node) {
    for (Node* card : _cards.Children()) card->Add<ItemCardFace>();
    OnTap("claimButton", [this] { OnClosePressed(); });
}

void LuckyTrainResultPopup::OnClosePressed() {
    if (Data().onClose) Data().onClose();
    Hide();
}

void LuckyTrainResultPopup::OnShow(const LuckyTrainResultPopupData& data) {
    _claimButton.SetActive(false);
    const std::span<Node* const> cards = _cards.Children();
    // The places that the won cards take have their room at once; each card shows as it is dealt.
    for (Node* card : cards) {
        Tweens::Stop(*card);
        card->SetScale(1);
        card->SetAlpha(0);
        card->SetActive(false);
    }
    const std::vector<int> slots = LuckyTrainUtil::GetSelectedIndexes(data.items.size());
    for (std::size_t index = 0; index < data.items.size() && index < slots.size(); ++index) {
        const int slot = slots[index];
        if (slot >= static_cast<int>(cards.size())) continue;
        const Item& item = data.items[index];
        const std::string_view icon = Service<ItemIconDatabaseSo>().GetIconById(item.id);
        if (icon.empty()) GameLogger::LogWarning(Tag, "[LuckyTrainResultPopup] No icon found for item: {0}", item.id);
        ItemCardText text = ItemCardText::Of(item);
        text.statDescription =
            item.statDescription.empty()
                ? std::string()
                : StringUtils::ReplaceAll(Loc::Get(LocKeys::ItemStatDescription(item.id), item.statDescription), "<br>",
                                          " ");
        cards[slot]->SetActive(true);
        cards[slot]->Get<ItemCardFace>().ShowCard(text);
        // A won card always names its rarity, "None" for a quality of no known name.
        cards[slot]->Find("header").SetActive(true);
        GameLogger::Log(Tag, "[LuckyTrainResultPopup] Setup item {0} at view index {1}: {2} ({3}) - icon: {4}", index,
                        slot, item.name, item.quality, icon.empty() ? "NULL" : icon);
    }
    Spawn(DealCards(data.items.size()));
}

Task<> LuckyTrainResultPopup::DealCards(std::size_t itemCount) {
    co_await DelayUnscaled(Tuning("data-initial-delay"));
    const std::span<Node* const> cards = _cards.Children();
    const std::vector<int> slots = LuckyTrainUtil::GetSelectedIndexes(itemCount);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] >= static_cast<int>(cards.size())) continue;
        AnimateAppear(*cards[slots[index]]);
        GameLogger::Log(Tag, "[LuckyTrainResultPopup] Animating item {0} at view index {1}", index, slots[index]);
        if (index + 1 < slots.size()) co_await DelayUnscaled(Tuning("data-delay-between-items"));
    }
    co_await DelayUnscaled(Tuning("data-delay-between-items"));
    _claimButton.SetActive(true);

    if (!Data().autoClaimDelaySeconds) co_return;
    co_await DelayUnscaled(*Data().autoClaimDelaySeconds);
    OnClosePressed();
}

void LuckyTrainResultPopup::AnimateAppear(Node& card) const {
    card.SetAlpha(1);
    card.SetScale(Tuning("data-start-scale"));
    Tweens::Scale(card, 1.f, Tuning("data-appear-duration")).Eased(Ease::OutBack).Unscaled();
    EventBus::Publish(PlayUiSfxEvent{UiSfxId::RewardEarn});
}

float LuckyTrainResultPopup::Tuning(std::string_view name) const { return GetNode().Source()->Float(name); }

} // namespace vg
