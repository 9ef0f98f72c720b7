/*
 * Holds the tables behind limited-time offers: which offer a stream has for a segment, what the
 * offer costs and gives, and how the stream is presented. Slots and definitions both carry an
 * offerId, slots and attachments both an attachmentName. Each struct is described to
 * Boost.Describe.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/PlayerSegment.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// Puts one offer into one stream for one segment.
struct LimitedTimeOfferSlot {
    std::string attachmentName;
    PlayerSegment segment = PlayerSegment::Nonpayer;
    std::string offerId;
};
// A new field must be added to this list too: reflection sees only the members named here, and the
// compiler accepts one that is left out.
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferSlot, (), (attachmentName, segment, offerId))

struct LimitedTimeOfferSlotConfig {
    std::vector<LimitedTimeOfferSlot> slots;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferSlotConfig, (), (slots))
VG_DESCRIBE_RANGES(LimitedTimeOfferSlotConfig, {"slots", 0, ValueRanges::Entries})

struct LimitedTimeOfferDefinition {
    std::string offerId;
    std::string sku; ///< "ad_impression" is paid for by watching an advert.
    // May be empty: an advert offer then logs a warning and grants nothing, yet still counts as
    // taken.
    std::vector<RewardItem> rewards;
    int maxPurchases = 0; ///< For each cycle; 0 means one.
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferDefinition, (), (offerId, sku, rewards, maxPurchases))
VG_DESCRIBE_RANGES(LimitedTimeOfferDefinition, {"rewards", 0, ValueRanges::Entries},
                   {"maxPurchases", 0, ValueRanges::Times})

struct LimitedTimeOfferDefinitionConfig {
    std::vector<LimitedTimeOfferDefinition> definitions;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferDefinitionConfig, (), (definitions))
VG_DESCRIBE_RANGES(LimitedTimeOfferDefinitionConfig, {"definitions", 0, ValueRanges::Entries})

/// How a stream of offers is presented.
struct LimitedTimeOfferAttachmentInfo {
    std::string attachmentName;
    // The lobby badge looks its sprite up by this key.
    std::string badgeKey;
    int unlockChapter = 0;
    std::string popupTitle;
    std::string popupDescription;
    // Serves twice: it picks the popup's theme and is part of the keys for the title and
    // description texts.
    std::string popupHeader;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferAttachmentInfo, (),
                      (attachmentName, badgeKey, unlockChapter, popupTitle, popupDescription, popupHeader))
VG_DESCRIBE_RANGES(LimitedTimeOfferAttachmentInfo, {"unlockChapter", ValueRanges::OpenGate, ValueRanges::Levels})

struct LimitedTimeOfferAttachmentConfig {
    std::vector<LimitedTimeOfferAttachmentInfo> attachments;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferAttachmentConfig, (), (attachments))
VG_DESCRIBE_RANGES(LimitedTimeOfferAttachmentConfig, {"attachments", 0, ValueRanges::Entries})

} // namespace vg
