/*
 * Runs the streams of limited-time offers, from the schedule to the reward. The factory turns the
 * "lto" anchors into services; a service resolves its attachment and offers from the remote
 * sections once, in its constructor, and then learns of its cycle through OnStateChanged and
 * OnSessionReady. The cycle's season, segment and purchase counts sit in the shared repo under the
 * stream's type, so the current offers are looked up there again at each request. Granting and
 * counting are separate steps: the purchase listener finds an offer by its sku and hands out the
 * rewards, while MarkOfferPurchased raises the count.
 */
#include "shop/offers/limited/LimitedTimeOfferService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "config/remote/RemoteConfig.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/EventContext.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/offers/LimitedTimeOfferDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/tutorial/UnlockProviders.h"
#include "platform/SegmentationService.h"
#include "shop/offers/AutoOpenStep.h"
#include "shop/offers/limited/LimitedTimeOfferHandler.h"
#include "shop/offers/limited/LimitedTimeOfferRewardSources.h"

#include <algorithm>
#include <set>

namespace vg {
namespace {

constexpr std::string_view Tag = "LTO";
constexpr int DefaultUnlockChapter = 12;

} // namespace

// Keeps pointers into the three config sections, not copies, so the sections must outlive the
// service and their vectors must not be refilled while it lives.
LimitedTimeOfferService::LimitedTimeOfferService(Deps deps, std::string liveOpsType, std::string attachmentName,
                                                 const LimitedTimeOfferSections& config)
    : _deps(deps), _liveOpsType(std::move(liveOpsType)), _attachmentName(std::move(attachmentName)) {
    // The first attachment of that name wins. With an empty or unknown name _attachment stays
    // null, which the other methods take as "use the defaults".
    if (!_attachmentName.empty())
        for (const auto& attachment : config.attachments.attachments)
            if (attachment.attachmentName == _attachmentName) {
                _attachment = &attachment;
                break;
            }
    if (config.slots.slots.empty() && config.definitions.definitions.empty()) {
        GameLogger::LogWarning(Tag, "{0}: no LTO slot/definition configs on RemoteConfig — feature will be empty.",
                               _liveOpsType);
        return;
    }
    // Definitions are indexed before the slots are read, because a slot only names an offerId. If
    // two definitions share an id, the later one replaces the earlier.
    for (const auto& definition : config.definitions.definitions)
        if (!definition.offerId.empty()) _offers[definition.offerId] = &definition;
    for (const auto& slot : config.slots.slots) {
        // Slots of other attachments belong to other streams. Those kept go into their segment's
        // list in config order, and that is the order in which GetCurrentCycleOffers returns them.
        if (slot.attachmentName != _attachmentName || slot.offerId.empty()) continue;
        if (const auto offer = _offers.find(slot.offerId); offer != _offers.end())
            _segments[slot.segment].push_back(offer->second);
        else
            GameLogger::LogWarning(Tag, "{0}: dangling offerId '{1}' in slots — definition missing.", _liveOpsType,
                                   slot.offerId);
    }
    GameLogger::Log(Tag, "{0}: bound to attachment='{1}' unlockChapter={2} ({3} segments, {4} known offers)",
                    _liveOpsType, _attachmentName, UnlockChapter(), _segments.size(), _offers.size());
}

// A missing attachment and a chapter of zero or less both fall back to the default: unlockChapter
// 0 gives 12, while 5 gives 5.
int LimitedTimeOfferService::UnlockChapter() const {
    return _attachment && _attachment->unlockChapter > 0 ? _attachment->unlockChapter : DefaultUnlockChapter;
}

// Both conditions must hold to unlock. With the default of 12, a player at level 11 is locked and
// one at level 12 passes on to the feature check.
bool LimitedTimeOfferService::IsLocked(const EventContext&) {
    return _deps.player.GetData().level < UnlockChapter() || !IsItsFeatureOpen();
}

// An offer of runes or hero cards waits, whatever its chapter, for the feature that puts them to use to open.
bool LimitedTimeOfferService::IsItsFeatureOpen() const {
    const std::string_view header = _attachment ? std::string_view(_attachment->popupHeader) : "";
    if (header == "rune") return _deps.runes.IsUnlocked();
    if (header == "hero" || header == "wheelHero") return _deps.heroes.IsUnlocked();
    return true;
}

// A cycle's segment is taken as it begins, so a player who pays during it keeps its offers until the next one.
void LimitedTimeOfferService::OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycle) {
    // State and end time are stored before the early return, so they also follow changes that
    // begin no cycle, such as a move out of Active.
    _state = to;
    _cycleEnd = cycle.eventEndTimestamp;
    // Only the step into Active may begin a cycle; a repeated Active notice must not touch the
    // record.
    if (to != LiveOpState::Active || from == LiveOpState::Active) return;
    const LimitedTimeOfferCycleData* record = _deps.cycles.TryGetCycleData(_liveOpsType);
    // The seasonId tells a new cycle from a return to the same one. If the stream goes inactive
    // and comes back with the season already on record, the stored segment is kept, even if the
    // player now belongs to another.
    if (!record || record->seasonId != cycle.seasonId) {
        const PlayerSegment segment = _deps.segments.GetPlayerSegment();
        _deps.cycles.SetCycleData(_liveOpsType, cycle.seasonId, segment);
        GameLogger::Log(Tag, "{0}: new cycle seasonId='{1}' segment={2}", _liveOpsType, cycle.seasonId,
                        EnumName(segment));
    } else {
        GameLogger::Log(Tag, "{0}: config swap within cycle seasonId='{1}' (preserving cached segment + purchases)",
                        _liveOpsType, cycle.seasonId);
    }
}

void LimitedTimeOfferService::OnSessionReady(const EventContext& eventCtx, std::int64_t) {
    // Refreshes the end time alone. IsActive still depends on the state that OnStateChanged last
    // stored.
    if (eventCtx.state == EventState::Active) _cycleEnd = eventCtx.eventEnd;
}

// Refills and returns one shared member vector, so the reference shows the latest call's result
// and must not be iterated across another call that refills it. The list is empty when no cycle is
// on record or the recorded segment has no slots.
const std::vector<const LimitedTimeOfferDefinition*>& LimitedTimeOfferService::GetCurrentCycleOffers() {
    _current.clear();
    if (const LimitedTimeOfferCycleData* record = _deps.cycles.TryGetCycleData(_liveOpsType))
        if (const auto offers = _segments.find(record->cachedSegment); offers != _segments.end())
            _current = offers->second;
    return _current;
}

// Searches the recorded segment's list only, so an offer that is defined but slotted for another
// segment gives null. The pointer leads into the config, not into the refilled list.
const LimitedTimeOfferDefinition* LimitedTimeOfferService::FindCurrentOffer(std::string_view offerId) {
    for (const LimitedTimeOfferDefinition* offer : GetCurrentCycleOffers())
        if (offer->offerId == offerId) return offer;
    return nullptr;
}

// Never below one: an unknown id gives 1, and so does a maxPurchases of 0 or less. A configured 3
// stays 3.
int LimitedTimeOfferService::GetPurchaseCap(std::string_view offerId) const {
    const auto offer = _offers.find(offerId);
    return offer == _offers.end() ? 1 : std::max(1, offer->second->maxPurchases);
}

int LimitedTimeOfferService::GetPurchaseCount(std::string_view offerId) const {
    return offerId.empty() ? 0 : _deps.cycles.GetPurchaseCount(_liveOpsType, offerId);
}

// As the cap is at least one, an offer with no purchases is not sold out. With a cap of 2, counts
// of 0 and 1 leave it open and 2 closes it. An empty id is never sold out.
bool LimitedTimeOfferService::IsOfferSoldOut(std::string_view offerId) const {
    return !offerId.empty() && GetPurchaseCount(offerId) >= GetPurchaseCap(offerId);
}

// Counts a purchase only if a cycle is on record, the offer is in its segment's list and the cap
// is not yet reached. Otherwise it warns and leaves the count alone, so the count cannot pass the
// cap through here. An empty id is dropped without a warning.
void LimitedTimeOfferService::MarkOfferPurchased(std::string_view offerId) {
    if (offerId.empty()) return;
    if (!_deps.cycles.TryGetCycleData(_liveOpsType) || GetCurrentCycleOffers().empty())
        return GameLogger::LogWarning(Tag, "{0}: MarkOfferPurchased: no active cycle/segment list.", _liveOpsType);
    if (!FindCurrentOffer(offerId))
        return GameLogger::LogWarning(Tag,
                                      "{0}: MarkOfferPurchased: offerId '{1}' is not in the cycle's segment slot list.",
                                      _liveOpsType, offerId);
    if (IsOfferSoldOut(offerId))
        return GameLogger::LogWarning(Tag,
                                      "{0}: MarkOfferPurchased: offerId '{1}' already at its purchase cap, ignoring.",
                                      _liveOpsType, offerId);
    _deps.cycles.IncrementOfferPurchase(_liveOpsType, offerId);
}

// Offers paid by advert are left out, which is why GetLobbyActions can use this to decide whether
// a popup may open by itself. HasClaimableAdOffer is its counterpart for the advert offers.
bool LimitedTimeOfferService::HasBuyableOffer() {
    return std::ranges::any_of(GetCurrentCycleOffers(), [this](const LimitedTimeOfferDefinition* offer) {
        return !IsAdImpressionOffer(offer->sku) && !IsOfferSoldOut(offer->offerId);
    });
}

bool LimitedTimeOfferService::HasClaimableAdOffer() {
    return std::ranges::any_of(GetCurrentCycleOffers(), [this](const LimitedTimeOfferDefinition* offer) {
        return IsAdImpressionOffer(offer->sku) && !IsOfferSoldOut(offer->offerId);
    });
}

TimeSpan LimitedTimeOfferService::GetTimeUntilExpiry() const {
    // Zero stands for "not running", "end unknown" and "already over" alike, so a caller can't
    // tell these apart by the result.
    if (!IsActive() || _cycleEnd <= 0) return {};
    // In whole seconds, as the cycle's end is given.
    const std::int64_t left = _cycleEnd - _deps.clock.GetUtcNow().ToUnixSeconds();
    // An end at second 1000 with the clock at 940 gives 60 seconds; from 1000 on the result stays
    // zero instead of turning negative.
    return left > 0 ? TimeSpan::FromSeconds(static_cast<double>(left)) : TimeSpan();
}

// The caller passes the time in, so GetLobbyActions judges all its streams by the same moment.
bool LimitedTimeOfferService::CanAutoShowPopup(DateTime now) const {
    return IsAutoOpenDue(_deps.cycles.GetLastAutoPopupTimestamp(_liveOpsType), now, {.oncePerGameDay = true});
}

void LimitedTimeOfferService::RecordAutoPopupShown() {
    // Without a time from the clock nothing is recorded, and the stream still counts as not shown.
    if (const auto now = _deps.clock.TryGetUtcNow())
        _deps.cycles.RecordAutoPopupShown(_liveOpsType, now->ToUnixSeconds());
}

std::vector<ILiveopsFeature*> LimitedTimeOfferFactory::CreateFeatures(const RemoteConfig& remoteConfig) {
    // Destroys the streams of an earlier call, so pointers from that call's result, from Instances
    // or from TryGetActiveHeroOffer must not be used afterwards.
    _streams.clear();
    const std::vector<TimedEventAnchor>& anchors = remoteConfig.timedEventsConfig.anchors;
    // The whole schedule is checked before any stream is made, so its faults are told together.
    std::set<std::string, std::less<>> checked;
    for (const TimedEventAnchor& anchor : anchors) {
        // This pass only logs. An anchor of another type with a sub-type is reported here but
        // makes no stream either way.
        const bool isOffer = anchor.event_type == "lto";
        if (!isOffer && !anchor.event_sub_type.empty())
            GameLogger::LogError(
                Tag, "[LTO] anchor '{0}' has event_sub_type='{1}' but event_type '{2}' does not support sub-types",
                anchor.anchor_id, anchor.event_sub_type, anchor.event_type);
        else if (isOffer && anchor.event_sub_type.empty())
            GameLogger::LogError(Tag, "[LTO] lto anchor '{0}' is missing event_sub_type", anchor.anchor_id);
        else if (isOffer && !checked.insert(anchor.event_sub_type).second)
            GameLogger::LogError(Tag, "[LTO] duplicate event_sub_type '{0}' across lto anchors (anchor '{1}' skipped)",
                                 anchor.event_sub_type, anchor.anchor_id);
    }
    // A fresh set is needed, since the first pass has already put every usable sub-type into its
    // own. With two lto anchors of sub-type "a", the first makes the stream and the second is
    // skipped, so no two streams share a sub-type.
    std::set<std::string, std::less<>> subTypes;
    for (const TimedEventAnchor& anchor : anchors) {
        if (anchor.event_type != "lto" || anchor.event_sub_type.empty() ||
            !subTypes.insert(anchor.event_sub_type).second)
            continue;
        _streams.push_back(std::make_unique<LimitedTimeOfferService>(
            LimitedTimeOfferService::Deps{_deps.cycles, _deps.player, _deps.segments, _deps.clock, _deps.runes,
                                          _deps.heroes},
            anchor.GetCompositeEventType(), anchor.attachment_name,
            LimitedTimeOfferSections{_deps.slots, _deps.definitions, _deps.attachments}));
        GameLogger::Log(Tag, "[LTO] created instance '{0}' (attachment='{1}')", anchor.GetCompositeEventType(),
                        anchor.attachment_name);
    }
    // The caller gets plain pointers; the factory keeps ownership through _streams.
    std::vector<ILiveopsFeature*> features;
    for (const auto& stream : _streams) features.push_back(stream.get());
    return features;
}

// A stream opens by itself once a game day while it has something to buy; one left with adverts only never does.
LobbyActions LimitedTimeOfferFactory::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    LobbyActions actions;
    const auto now = _deps.clock.TryGetUtcNow();
    // Acts only when the lobby opens, and only with a time from the clock, because the once-a-day
    // rule can't be judged without one.
    if (source != ActionTriggerSource::LobbyOpen || !now) return actions;
    for (const auto& owned : _streams) {
        LimitedTimeOfferService* stream = owned.get();
        if (!stream->IsActive() || !stream->HasBuyableOffer() || !stream->CanAutoShowPopup(*now)) continue;
        GameLogger::Log(Tag, "{0}: auto-popup conditions met, returning lobby action", stream->LiveOpsType());
        // The callbacks hold the stream and this factory by plain pointer, so both must live until
        // the returned actions are done.
        for (auto& action : AutoOpenStep(
                 blocker, "LimitedTimeOfferLobbyAction", LobbyPriority::Later,
                 [stream] { stream->RecordAutoPopupShown(); }, [this, stream] { return OpenPopup(*stream); }))
            actions.push_back(std::move(action));
    }
    return actions;
}

Task<> LimitedTimeOfferFactory::OpenPopup(LimitedTimeOfferService& stream) { return _deps.popup.Execute(stream); }

// Anchor order decides between several running hero streams. A stream without a resolved
// attachment has no header to test and is passed over.
LimitedTimeOfferService* LimitedTimeOfferFactory::TryGetActiveHeroOffer() const {
    for (const auto& stream : _streams) {
        const LimitedTimeOfferAttachmentInfo* info = stream->AttachmentInfo();
        if (stream->IsActive() && info && (info->popupHeader == "hero" || info->popupHeader == "wheelHero"))
            return stream.get();
    }
    return nullptr;
}

HeroCardSourceInfo HeroOfferCardSource::Describe() const {
    return {HeroCardPlace::HeroOffer, "GetHeroCards/LimitedTimeHeroOffer", "GetHeroCards/GrabHeroCardsBeforeThe",
            "icons/hero_shard"};
}

// The ended offer is checked before the clock, so its message wins when both apply. An empty
// result means that Open may go ahead.
std::optional<ShowGlobalInfoCommand> HeroOfferCardSource::Refusal() const {
    if (!IsActive()) return ShowGlobalInfoCommand{Loc::Get("GetHeroCards/LimitedTimeHeroOfferIs")};
    if (!_deps.clock.TryGetUtcNow()) return ShowGlobalInfoCommand{Loc::Get(LocKeys::NoTrustedTime(_deps.clock))};
    return std::nullopt;
}

void HeroOfferCardSource::Open() {
    // The offer may have ended while the menu moved.
    if (LimitedTimeOfferService* offer = _deps.offers.TryGetActiveHeroOffer())
        _deps.tasks.Spawn(_deps.offers.OpenPopup(*offer));
}

void LimitedTimeOfferPurchaseListener::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    // Points at the live section and marks the configuration as ready; until this is set,
    // purchases are answered with Pending.
    _definitions = &_deps.section.definitions;
}

PurchaseGrant LimitedTimeOfferPurchaseListener::OnPurchaseCompleted(const std::string& productId) {
    // Until the configuration lists the offers, any product may be one.
    if (!_definitions) return PurchaseGrant::Pending();
    // Advert offers share one sku, which can't tell them apart, so it is turned away before the
    // lookup. An empty result here means that the product is not one of these offers.
    if (productId.empty() || LimitedTimeOfferService::IsAdImpressionOffer(productId)) return {};
    // Searches all definitions, not the current cycle's list, so a purchase delivered after its
    // cycle has ended still finds its offer. The first definition with the sku wins.
    const auto offer = std::ranges::find(*_definitions, productId, &LimitedTimeOfferDefinition::sku);
    if (offer == _definitions->end()) return {};
    if (offer->rewards.empty()) {
        GameLogger::LogWarning(Tag, "LTO offer '{0}' (sku={1}) has no rewards configured.", offer->offerId, productId);
        return {};
    }
    PurchaseGrant grant{
        _deps.grants.Grant(_deps.rewards.Create(offer->rewards), LimitedTimeOfferRewardSources::LimitedTimeOffer)};
    GameLogger::Log(Tag, "LTO granted {0} reward(s) for offerId={1} sku={2}", grant.rewards.size(), offer->offerId,
                    productId);
    return grant;
}

} // namespace vg
