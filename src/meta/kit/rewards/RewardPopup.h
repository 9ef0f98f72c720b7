#pragma once

#include "base/Lifetime.h"
#include "engine/tween/Ease.h"
#include "meta/model/rewards/CollectableData.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"

#include <boost/describe/class.hpp>

namespace vg {

class RewardCollectionService;
class RewardItemView;
class Router;
class ScrollView;

/// How the reward popup's tiles appear. Times are real seconds.
struct RewardAnimationConfig {
    float startScale = 1.5f;
    float appearDuration = 0.3f;
    Ease appearEase = Ease::OutBack;
    float initialDelay = 0.3f;
    float delayBetweenItems = 0.15f;
    float closeButtonDelay = 1;
};
BOOST_DESCRIBE_STRUCT(RewardAnimationConfig, (),
                      (startScale, appearDuration, appearEase, initialDelay, delayBetweenItems, closeButtonDelay))

struct RewardPopupData {
    std::vector<RewardItemData> items;
    /// Runs as the player closes the popup, before it has faded.
    std::function<void()> onClose = {};
    /// Given by a screen that opens the popup itself: the coins and scrolls of its tiles fly as it closes. The reward
    /// handlers fly what they granted themselves, and give none.
    RewardCollectionService* rewardCollectionService = nullptr;
};

/// Shows what the player has just received, one tile after another. Open it through a reward handler.
class RewardPopup final : public PopupBase<RewardPopupData> {
public:
    struct Deps {
        const RewardAnimationConfig& config;
        Router& router;
    };
    RewardPopup(Node& node, Deps deps);

    void OnClosePressed() override;
    /// Once every tile of this show has begun to appear; never for a show closed before that.
    bool IsRewardAnimationComplete() const { return _revealed; }

private:
    void OnShow(const RewardPopupData& data) override;
    void OnHide() override;
    Task<> Reveal(std::vector<Handle<Node>> tiles);
    Task<> AllowClosing();

    const RewardAnimationConfig& _config;
    Router& _router;
    ScrollView& _scroll;
    Node& _tiles = Find("tiles");
    Task<> _reveal;
    Task<> _closeDelay;
    bool _revealed = false;
    /// What the tiles of this show fly on closing, given a collection service.
    std::vector<CollectableData> _collectables;
};

} // namespace vg
