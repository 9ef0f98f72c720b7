/*
 * Ranks the active offer streams and shows each in a place of the lobby's strip. A badge owns no
 * stream: it asks the strip for its place whenever it is queried, and the first such call in a
 * frame rebuilds the list that the later ones read. The badge keeps its icon and caption beside
 * the stream and second they were made for, and hands out views of those strings.
 */
#include "shop/offers/limited/LimitedTimeOfferBadge.h"

#include "base/tasks/Scheduler.h"
#include "config/visuals/LimitedTimeOfferBadgeSpriteRegistrySo.h"
#include "core/text/TimeSpanExtensions.h"
#include "shop/offers/limited/LimitedTimeOfferAnalytics.h"
#include "shop/offers/limited/LimitedTimeOfferHandler.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"

#include <array>

namespace vg {
namespace {

// Indexed by place, so a place must lie from 0 to 4. Raising MaxVisibleBadges without adding names
// here would leave the new places with empty ones.
constexpr std::array<std::string_view, LimitedTimeOfferBadge::MaxVisibleBadges> Names = {
    "offerBadge1", "offerBadge2", "offerBadge3", "offerBadge4", "offerBadge5"};

} // namespace

LimitedTimeOfferStrip::LimitedTimeOfferStrip(Deps deps) : _deps(deps) { _visible.reserve(MaxVisibleBadges); }

LimitedTimeOfferService* LimitedTimeOfferStrip::At(int place) {
    if (const std::int64_t frame = _deps.scheduler.FrameCount(); frame != _frame) {
        _frame = frame;
        Refresh();
    }
    return place >= 0 && place < std::ssize(_visible) ? _visible[static_cast<std::size_t>(place)] : nullptr;
}

void LimitedTimeOfferStrip::Refresh() {
    _visible.clear();
    for (const auto& stream : _deps.streams.Instances()) {
        if (!stream->IsActive()) continue;
        // Put in by the time left, after those that end as soon: a sort that keeps equals in order and needs no room.
        const TimeSpan left = stream->GetTimeUntilExpiry();
        // With 50, 20 and 20 seconds left in that order, the second stream moves before the first
        // and the third stops behind its equal, giving 20, 20, 50.
        auto place = _visible.end();
        while (place != _visible.begin() && (*(place - 1))->GetTimeUntilExpiry() > left) --place;
        _visible.insert(place, stream.get());
    }
    // Cut only after all are sorted, so the streams that end soonest stay. One that is cut is not
    // reported as visible until it moves up.
    if (std::ssize(_visible) > MaxVisibleBadges) _visible.resize(MaxVisibleBadges);
    // Each kind of offer is reported once in a run, however often the strip is drawn.
    for (const LimitedTimeOfferService* stream : _visible) _deps.analytics.LogVisible(stream->LiveOpsType());
}

LobbyBadgeInfo LimitedTimeOfferBadge::Info() const {
    return {.name = Names[static_cast<std::size_t>(_place)],
            .side = BadgeSide::Right,
            .needsClock = true,
            .goesLast = true};
}

bool LimitedTimeOfferBadge::IsVisible() { return Stream() != nullptr; }

bool LimitedTimeOfferBadge::HasNotification() const {
    LimitedTimeOfferService* stream = Stream();
    return stream && stream->HasClaimableAdOffer();
}

std::string_view LimitedTimeOfferBadge::Icon() const {
    const LimitedTimeOfferService* stream = Stream();
    if (stream != _shownStream) {
        _shownStream = stream;
        // No real time left matches -1 while a stream runs, so Caption writes its text anew for
        // the new stream.
        _shownSeconds = -1;
        const auto* attachment = stream ? stream->AttachmentInfo() : nullptr;
        _icon = attachment ? std::string(_deps.sprites.Get(attachment->badgeKey)) : std::string();
    }
    return _icon;
}

std::string_view LimitedTimeOfferBadge::Caption() const {
    const LimitedTimeOfferService* stream = Stream();
    if (!stream) return {};
    const TimeSpan left = stream->GetTimeUntilExpiry();
    if (stream != _shownStream || left.WholeSeconds() != _shownSeconds) {
        // Icon must run before the second is stored: it takes over the new stream and resets
        // _shownSeconds, which would otherwise wipe the value set below and have the caption
        // formatted again.
        Icon();
        _shownSeconds = left.WholeSeconds();
        _caption = FormatCooldown(left);
    }
    return _caption;
}

Task<> LimitedTimeOfferBadge::Open() {
    if (LimitedTimeOfferService* stream = Stream()) co_await _deps.popup.Execute(*stream);
}

} // namespace vg
