#pragma once

#include "base/container/Handler.h"
#include "base/containers/StringMap.h"
#include "base/time/DateTime.h"
#include "core/actions/ILobbyActionProvider.h"
#include "data/events/ILiveopsFeature.h"
#include "data/events/ILiveopsStreamFactory.h"
#include "meta/screens/heroes/IHeroCardSource.h"
#include "shop/offers/limited/LimitedTimeOfferConfig.h"
#include "shop/store/IapService.h"

#include <map>
#include <memory>
#include <optional>

namespace vg {

class HeroUnlockProvider;
class ILiveopsService;
class ITimestampProvider;
class LimitedTimeOfferDataRepo;
class LimitedTimeOfferHandler;
class PlayerDataRepo;
class RewardFactory;
class RuneUnlockProvider;
class SegmentationService;
class TaskScope;

/// The offers' three remote sections, which the streams read together.
struct LimitedTimeOfferSections {
    const LimitedTimeOfferSlotConfig& slots;
    const LimitedTimeOfferDefinitionConfig& definitions;
    const LimitedTimeOfferAttachmentConfig& attachments;
};

/// One stream of limited-time offers: the offers of the player's segment as it stood when the cycle began, each
/// taken up to its cap in a cycle, bought for money or paid by an advert.
class LimitedTimeOfferService final : public ILiveopsFeature {
public:
    static constexpr std::string_view PaidByAdvert = "ad_impression";

    struct Deps {
        LimitedTimeOfferDataRepo& cycles;
        const PlayerDataRepo& player;
        const SegmentationService& segments;
        ITimestampProvider& clock;
        const RuneUnlockProvider& runes;
        const HeroUnlockProvider& heroes;
    };
    LimitedTimeOfferService(Deps deps, std::string liveOpsType, std::string attachmentName,
                            const LimitedTimeOfferSections& config);

    std::string_view LiveOpsType() const override { return _liveOpsType; }
    bool IsLocked(const EventContext& eventCtx) override;
    bool ShouldStart(const EventContext&) override { return true; }
    bool ShouldComplete() override { return true; }
    void OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycle) override;
    void OnSessionReady(const EventContext& eventCtx, std::int64_t utcNowEpoch) override;

    [[nodiscard]] bool IsActive() const { return _state == LiveOpState::Active; }
    [[nodiscard]] const LimitedTimeOfferAttachmentInfo* AttachmentInfo() const { return _attachment; }
    [[nodiscard]] int UnlockChapter() const;
    [[nodiscard]] const std::vector<const LimitedTimeOfferDefinition*>& GetCurrentCycleOffers();
    [[nodiscard]] const LimitedTimeOfferDefinition* FindCurrentOffer(std::string_view offerId);
    [[nodiscard]] static bool IsAdImpressionOffer(std::string_view sku) { return sku == PaidByAdvert; }
    /// At least one.
    [[nodiscard]] int GetPurchaseCap(std::string_view offerId) const;
    [[nodiscard]] int GetPurchaseCount(std::string_view offerId) const;
    [[nodiscard]] bool IsOfferSoldOut(std::string_view offerId) const;
    void MarkOfferPurchased(std::string_view offerId);
    [[nodiscard]] bool HasBuyableOffer();
    [[nodiscard]] bool HasClaimableAdOffer();
    [[nodiscard]] TimeSpan GetTimeUntilExpiry() const;

    [[nodiscard]] bool CanAutoShowPopup(DateTime now) const;
    void RecordAutoPopupShown();

private:
    Deps _deps;
    std::string _liveOpsType;
    bool IsItsFeatureOpen() const;

    std::string _attachmentName;
    const LimitedTimeOfferAttachmentInfo* _attachment = nullptr;
    StringMap<const LimitedTimeOfferDefinition*> _offers;
    std::map<PlayerSegment, std::vector<const LimitedTimeOfferDefinition*>> _segments;
    LiveOpState _state = LiveOpState::None;
    std::int64_t _cycleEnd = 0;
    std::vector<const LimitedTimeOfferDefinition*> _current;
};

/// Makes one stream for each sub-type of the "lto" anchors, once the engine is ready, and gathers their popups that
/// open by themselves.
class LimitedTimeOfferFactory final : public ILiveopsStreamFactory, public ILobbyActionProvider {
public:
    struct Deps {
        LimitedTimeOfferDataRepo& cycles;
        const PlayerDataRepo& player;
        const SegmentationService& segments;
        ITimestampProvider& clock;
        const RuneUnlockProvider& runes;
        const HeroUnlockProvider& heroes;
        Factory<LimitedTimeOfferHandler> popup;
        const LimitedTimeOfferSlotConfig& slots;
        const LimitedTimeOfferDefinitionConfig& definitions;
        const LimitedTimeOfferAttachmentConfig& attachments;
    };
    explicit LimitedTimeOfferFactory(Deps deps) : _deps(deps) {}

    std::vector<ILiveopsFeature*> CreateFeatures(const RemoteConfig& remoteConfig) override;
    [[nodiscard]] const std::vector<std::unique_ptr<LimitedTimeOfferService>>& Instances() const { return _streams; }
    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;

    /// The first running stream that sells hero cards; null when none does.
    [[nodiscard]] LimitedTimeOfferService* TryGetActiveHeroOffer() const;
    /// Completes when the stream's popup has closed.
    Task<> OpenPopup(LimitedTimeOfferService& stream);

private:
    Deps _deps;
    std::vector<std::unique_ptr<LimitedTimeOfferService>> _streams;
};

/// The hero screen's way to a running hero offer, once the time can be trusted.
class HeroOfferCardSource final : public IHeroCardSource {
public:
    struct Deps {
        LimitedTimeOfferFactory& offers;
        ITimestampProvider& clock;
        TaskScope& tasks;
    };
    explicit HeroOfferCardSource(Deps deps) : _deps(deps) {}

    HeroCardSourceInfo Describe() const override;
    bool IsActive() const override { return _deps.offers.TryGetActiveHeroOffer() != nullptr; }
    std::optional<ShowGlobalInfoCommand> Refusal() const override;
    void Open() override;

private:
    Deps _deps;
};

/// Grants a bought offer's rewards when the store delivers its product.
class LimitedTimeOfferPurchaseListener final : public IPurchaseListener, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        const RewardFactory& rewards;
        RewardGrantService& grants;
        const LimitedTimeOfferDefinitionConfig& section;
    };
    explicit LimitedTimeOfferPurchaseListener(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    std::string_view PurchaseListenerName() const override { return "limited_time_offers"; }
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

private:
    Deps _deps;
    const std::vector<LimitedTimeOfferDefinition>* _definitions = nullptr;
};

} // namespace vg
