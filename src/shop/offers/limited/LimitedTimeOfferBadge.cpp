#include "shop/offers/limited/LimitedTimeOfferBadge.h"

#include "config/visuals/LimitedTimeOfferBadgeSpriteRegistrySo.h"
#include "core/text/TimeSpanExtensions.h"
#include "shop/offers/limited/LimitedTimeOfferAnalytics.h"
#include "shop/offers/limited/LimitedTimeOfferHandler.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vg {
namespace {

constexpr std::array<std::string_view, LimitedTimeOfferBadge::MaxVisibleBadges> Names = {
    "offerBadge1", "offerBadge2", "offerBadge3", "offerBadge4", "offerBadge5"};

} // namespace

LobbyBadgeInfo LimitedTimeOfferBadge::Info() const {
    return {.name = Names[static_cast<std::size_t>(_place)],
            .side = BadgeSide::Right,
            .needsClock = true,
            .raisesHeader = true};
}

// Running streams by the time they have left, soonest first; equals keep the order in which they were made.
LimitedTimeOfferService* LimitedTimeOfferBadge::Stream() const {
    std::vector<LimitedTimeOfferService*> visible;
    for (const auto& stream : _deps.streams.Instances())
        if (stream->IsActive()) visible.push_back(stream.get());
    std::ranges::stable_sort(visible, {},
                             [](const LimitedTimeOfferService* stream) { return stream->GetTimeUntilExpiry(); });
    return _place < std::ssize(visible) ? visible[static_cast<std::size_t>(_place)] : nullptr;
}

bool LimitedTimeOfferBadge::IsVisible() {
    LimitedTimeOfferService* stream = Stream();
    if (stream) _deps.analytics.LogVisible(stream->LiveOpsType());
    return stream != nullptr;
}

bool LimitedTimeOfferBadge::HasNotification() const {
    LimitedTimeOfferService* stream = Stream();
    return stream && stream->HasClaimableAdOffer();
}

std::string LimitedTimeOfferBadge::Icon() const {
    const LimitedTimeOfferService* stream = Stream();
    const auto* attachment = stream ? stream->AttachmentInfo() : nullptr;
    return attachment ? std::string(_deps.sprites.Get(attachment->badgeKey)) : std::string();
}

std::string LimitedTimeOfferBadge::Caption() const {
    const LimitedTimeOfferService* stream = Stream();
    return stream ? FormatCooldown(stream->GetTimeUntilExpiry()) : std::string();
}

Task<> LimitedTimeOfferBadge::Open() {
    if (LimitedTimeOfferService* stream = Stream()) co_await _deps.popup.Execute(*stream);
}

} // namespace vg
