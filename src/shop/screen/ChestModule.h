#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/chests/ChestService.h"
#include "shop/screen/ChestAnimationResolver.h"
#include "shop/screen/PriceTag.h"

#include <functional>
#include <optional>

namespace vg {

class ITimestampProvider;
class ItemInfoService;
class PopupLoader;
struct RewardIconDatabase;
class Router;

/// What a chest's taps are called in analytics. An empty one is not reported.
struct ChestTapNames {
    UIAnalytics::Tap singleKey = {};
    UIAnalytics::Tap multiKey = {};
    UIAnalytics::Tap singleGem = {};
    UIAnalytics::Tap multiGem = {};
    UIAnalytics::Tap ad = {};
    UIAnalytics::Tap contents = {};
};

/// One chest's panel in the shop. It works whichever of these nodes the panel has: "openButton" (ten keys, else one,
/// else gems), "singleButton" and "multiButton" (keys, else gems), "adButton", "contentsButton", "epicPityText" and
/// "topPityText". The pity labels name their text in "data-text", and "chest" shows the chest.
class ChestModule final : public Behaviour {
public:
    struct Deps {
        PopupLoader& popups;
        ITimestampProvider& clock;
        IAdmonService& ads;
        const ItemInfoService& itemInfo;
        const RewardIconDatabase& icons;
        Router& router;
    };
    ChestModule(Node& node, Deps deps, ChestService& chest, const ChestTapNames& taps, ChestColorType color);

    /// There is a key or an advert to open it with.
    bool HasNotification() const;
    void Refresh();

private:
    enum class Offer { Best, Single, Multi };
    struct OpenButton {
        Node* node;
        Offer offer;
    };

    void OnTap(std::string_view button, std::function<void()> action);
    ChestOrder OrderFor(Offer offer) const;
    /// Gems again after gems; after keys, as many as there still are.
    std::optional<ChestOrder> OrderAfter(ChestOrder last) const;
    /// The one button that opens the best the player has, and the reveal's open-more, write gems as "x" and the count;
    /// the premium chests' own buttons write the bare price under their label.
    PriceTag TagOf(ChestOrder order, bool marksGemCount) const;
    /// The price as this button writes it.
    PriceTag PriceOn(const Node& button, ChestOrder order, bool marksGemCount) const;
    int AdClaimsRemaining() const;

    void OnOpenPressed(Offer offer);
    void OpenMore(ChestOrder order);
    Task<> OpenWithAd();
    void ShowContents();
    void Reveal(ChestService::Results results, ChestOrder order);
    void Track(ChestOrder order) const;

    /// The open buttons' prices, labels and dots, and the pity counts.
    void DrawButtons(PityProgress pity);
    void RefreshPity(std::string_view label, int opensLeft);
    void RefreshAd(Node& button);

    Deps _deps;
    ChestService& _chest;
    ChestTapNames _taps;
    ChestColorType _color;
    std::vector<OpenButton> _buttons;
    /// What the advert part shows, so that its texts are made again only when it changes: the claims left, and the
    /// cooldown's whole seconds (-1 for "N/A").
    std::optional<int> _shownClaims;
    /// What the open buttons and the pity counts were last drawn from: the shelf polls every frame, and draws them
    /// again only when one of these changes.
    struct DrawnFrom {
        int keys = 0;
        bool affordsOneForGems = false;
        bool affordsTenForGems = false;
        int epicPity = 0;
        int topPity = 0;
        bool operator==(const DrawnFrom&) const = default;
    };
    std::optional<DrawnFrom> _drawnFrom;
    std::optional<std::int64_t> _shownCooldown;
};

} // namespace vg
