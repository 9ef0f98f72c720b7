#pragma once

#include "base/Subscription.h"
#include "base/container/Handler.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class BasicRewardHandler;
class ChapterPackService;
class IapService;
class InventoryDataRepo;
class PlayerDataRepo;
class CosmeticRandom;
class RewardDisplayService;
class RewardFactory;
class Router;
class ScrollView;

/// The shop's row of chapter packs, one card a page, which settles on whole cards. Cards are made last pack first,
/// and a bought or unavailable pack takes no page.
class ChapterPackShelf final : public Behaviour {
public:
    /// Of a card, in canvas units.
    static constexpr float ItemWidth = 1355;
    /// How far a drag must carry a card, as a share of it, to turn the page.
    static constexpr float SnapBias = 0.3f;

    struct Deps {
        ChapterPackService& packs;
        IapService& store;
        const RewardFactory& rewards;
        const RewardDisplayService& display;
        InventoryDataRepo& inventory;
        PlayerDataRepo& player;
        CosmeticRandom& random;
        Router& router;
        Factory<BasicRewardHandler> rewardHandler;
    };
    ChapterPackShelf(Node& node, Deps deps);

    void RefreshDataState();
    /// Redraws once when the store's prices have come. For every frame.
    void UpdateStoreState();
    [[nodiscard]] bool HasAvailablePacks() const { return _hasAvailablePacks; }
    /// Opens on a page of the packs meant for the player's segment. Only for the first visit.
    void SnapToSegmentedPack();
    void SnapToPage(int page, bool instant);

private:
    struct Card {
        Node* node;
        int packIndex;
        bool isAvailable = false;
    };

    void EnsureCardsBuilt();
    void DrawCard(Card& card, int number);
    Task<> Buy(int packIndex);
    void SnapToNearestPage();
    std::vector<Card*> Pages();

    Deps _deps;
    ScrollView& _pager;
    std::vector<Card> _cards;
    bool _hasAvailablePacks = false;
    bool _wasIapInitialized = false;
    float _dragStartOffset = -1;
};

} // namespace vg
