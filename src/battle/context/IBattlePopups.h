#pragma once

#include "base/tasks/Task.h"
#include "battle/context/BaseWaveGameMode.h"
#include "meta/model/rewards/Reward.h"
#include "shop/offers/OfferPorts.h"
#include "shop/offers/RevivalOffers.h"

#include <functional>

namespace vg {

/// How the player paid for a revival. `None` is a refusal.
enum class RevivalMethod { None, AdBased, GemBased, RevivalCoinBased };

/// What all three revival popups have: paying with a revival coin.
struct RevivalCoinOption {
    bool canUseRevivalCoin = false;
    int revivalCoinCount = 0;
    /// Takes the coin. False, with a toast, when there is none: the popup then stays.
    std::function<bool()> onCoinRevival;
    /// Called once the popup is loaded, as it opens.
    std::function<void()> onViewed;
};

struct RevivalPopupData : RevivalCoinOption {
    /// The popup offers the advert if it can, and else gems.
    bool canUseAd = false;
    int dailyRevivalsRemaining = 0;
    int gemCost = 0;
    /// Call before showing the advert.
    std::function<void()> onAttemptRevival;
    /// Takes the gems. False, with a toast, when there are too few: the popup then stays.
    std::function<bool()> onGemRevival;
    /// An advert that rewards only after the player chose otherwise: that choice stands, and the advert still counts
    /// against today's.
    std::function<void()> onLateAdRevival;
};

struct RevivalAdFreePopupData : RevivalCoinOption {
    std::function<void()> onAttemptRevival;
    AdFreeSection adFree;
    std::function<Future<bool>()> onAdFreePurchase;
    /// An advert that rewards only after the player chose otherwise: that choice stands, and the advert still counts
    /// against today's.
    std::function<void()> onLateAdRevival;
};

struct RevivalPackPopupData : RevivalCoinOption {
    std::string price;
    /// The coin for now, and those for later.
    Reward rewardFirst;
    Reward rewardSecond;
    std::function<Future<bool>()> onPurchaseClicked;
};

struct BossResumePopupData {
    std::string title;
    std::string description;
    /// Once a showing: as the player presses resume, or as the popup hides some other way.
    std::function<void()> onResume;
    bool showAdFreeCard = false;
    AdFreeSection adFree;
    std::function<Future<bool>()> onAdFreePurchase;
};

struct WinLosePopupData {
    GameResult result{};
    ChapterRewards rewards;
    std::vector<Reward> chestRewards;
    int chapterNumber = 0;
    int waveNumber = 0;
    int killCount = 0;
    bool isNewRecord = false;
    /// Once the player has confirmed and the rewards are in the bag. The popup stays up: whoever leaves the battle
    /// takes it down.
    std::function<void()> onFinish;
    /// Empty when the run gained no items.
    std::function<void()> onViewObtainedItems;
    PiggyBankBannerData piggyBank;
};

/// The popups of a run but its pause menu. Each task completes when its popup has closed, and cancelling it hides the
/// popup. A popup that can't be shown counts as closed without a choice.
class IBattlePopups {
public:
    virtual ~IBattlePopups() = default;

    virtual Task<RevivalMethod> ShowRevival(RevivalPopupData data) = 0;
    virtual Task<RevivalMethod> ShowRevivalAdFree(RevivalAdFreePopupData data) = 0;
    virtual Task<RevivalMethod> ShowRevivalPack(RevivalPackPopupData data) = 0;
    virtual Task<> ShowBossResume(BossResumePopupData data) = 0;
    /// False when it could not be shown. The popup doesn't close itself: it calls `onFinish` and waits to be hidden.
    virtual Task<bool> ShowWinLose(WinLosePopupData data) = 0;
    /// Lists the AcquisitionLog.
    virtual Task<> ShowObtainedItems() = 0;
};

} // namespace vg
