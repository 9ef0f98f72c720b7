#pragma once

#include "config/tables/RewardItem.h"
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
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferSlot, (), (attachmentName, segment, offerId))

struct LimitedTimeOfferSlotConfig {
    std::vector<LimitedTimeOfferSlot> slots;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferSlotConfig, (), (slots))

struct LimitedTimeOfferDefinition {
    std::string offerId;
    std::string sku; ///< "ad_impression" is paid for by watching an advert.
    std::vector<RewardItem> rewards;
    int maxPurchases = 0; ///< For each cycle; 0 means one.
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferDefinition, (), (offerId, sku, rewards, maxPurchases))

struct LimitedTimeOfferDefinitionConfig {
    std::vector<LimitedTimeOfferDefinition> definitions;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferDefinitionConfig, (), (definitions))

/// How a stream of offers is presented.
struct LimitedTimeOfferAttachmentInfo {
    std::string attachmentName;
    std::string badgeKey;
    int unlockChapter = 0;
    std::string popupTitle;
    std::string popupDescription;
    std::string popupHeader;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferAttachmentInfo, (),
                      (attachmentName, badgeKey, unlockChapter, popupTitle, popupDescription, popupHeader))

struct LimitedTimeOfferAttachmentConfig {
    std::vector<LimitedTimeOfferAttachmentInfo> attachments;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferAttachmentConfig, (), (attachments))

} // namespace vg
