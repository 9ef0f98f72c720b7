#pragma once

#include "base/Subscription.h"
#include "base/container/Handler.h"
#include "engine/scene/Behaviour.h"

#include <optional>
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
    /// A drag turns the pages only when it runs this much more across than down; any other goes to the shop's page.
    static constexpr float DirectionBias = 0.3f;
    /// The pager tells a drag from a tap sooner than other views do, so that a swipe across its cards is caught.
    static constexpr float DragThresholdPixels = 10;
    /// A settling pager closes this share of the gap each second, and jumps once it is nearer than the threshold, a
    /// share of how far the pager scrolls.
    static constexpr float SnapSpeed = 10;
    static constexpr float SnapThreshold = 0.1f;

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

    void OnUpdate() override;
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
    /// Where a settling pager is going.
    std::optional<float> _snapTarget;
};

} // namespace vg
