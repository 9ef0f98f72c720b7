#pragma once

#include "base/Lifetime.h"
#include "battle/levelups/acquired/ItemCardFace.h"
#include "config/tables/ItemRows.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class Animator;
struct AutoPlayConfigSo;
class AutoPlayCountdown;
class CosmeticRandom;
struct ItemSelectionParticleGradientConfigSo;
class Router;
struct SheetDatabase;
class TaskScope;

/// A card whose icon rolls in on a reel, between other items of the table.
class ItemSkillView final : public ItemCardFace {
public:
    using ItemCardFace::ItemCardFace;

    /// The reel rolls by other items of the table, and by those of `iconsOnShow` only when too few others are left.
    void UpdateView(const Item& item, const ItemCardText& text, std::span<const Item> allItems,
                    std::span<const std::string_view> iconsOnShow, CosmeticRandom& random);

private:
    std::vector<std::string_view> _decoyIcons;
    std::vector<std::string_view> _laterIcons;
};

struct ItemSelectionPopupData {
    /// Whoever answers the choice. The popup lasts for the whole run, so it calls the answers only while this lasts.
    Handle<TaskScope> owner;
    std::function<void(int)> onCardPressed;
    std::function<void()> onRerollPressed;
    std::function<void()> onAdRerollPressed;
    std::function<void()> onViewItemsPressed;
    /// Auto-play is on: a card is picked when the countdown ends.
    bool timerActive = false;
};

struct RerollOffer {
    /// The button is hidden at 0.
    int rerollCount = 0;
    bool showAdReroll = false;
    bool adRerollInteractable = true;
};

/// Shows the three cards of a choice. It decides nothing, but which card auto-play likes best.
class ItemSelectionPopup final : public PopupBase<ItemSelectionPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ItemSelection";

    struct Deps {
        const SheetDatabase& tables;
        const AutoPlayConfigSo& autoPlay;
        const ItemSelectionParticleGradientConfigSo& gradients;
        CosmeticRandom& random;
        Router& router;
    };
    ItemSelectionPopup(Node& node, Deps deps);

    /// Deals new cards.
    void ShowItems(std::span<const Item* const> items);
    void ShowRerolls(const RerollOffer& offer);
    AutoPlayCountdown& Countdown() const { return _countdown; }
    /// Auto-play, switched on while the choice is up, counts down to its pick as if it had been on as it opened.
    void StartAutoPlay();

private:
    void OnShow(const ItemSelectionPopupData& data) override;
    /// The hint over the cards says whether auto-play will pick for the player.
    void ShowSubtitle(bool timerActive);
    void BeginCountdown();
    void OnBeforeHide() override;
    const ItemCardText& TextOf(const Item& item);
    template <class... Args> void Answer(const std::function<void(Args...)>& answer, Args... args) const {
        if (Data().owner) answer(args...);
    }

    Deps _deps;
    /// The card of each item of the table, in its order, in the player's language: read once, not at every level-up.
    std::vector<ItemCardText> _texts;
    /// The card of an item from elsewhere than the table.
    ItemCardText _otherText;
    std::array<ItemSkillView*, 3> _cards{};
    AutoPlayCountdown& _countdown;
    Animator& _popAnimator;
    std::size_t _autoSelectIndex = 0;
    /// The icons of the last two offers dealt, the last one's at the end.
    std::vector<std::string_view> _iconsOnShow;
    std::size_t _lastOfferSize = 0;
};

} // namespace vg
