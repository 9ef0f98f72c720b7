/*
 * Answers questions about the chapter packs from their remote section, and grants a pack's rewards
 * when its purchase comes in. Both classes keep `_config` null until OnConfigCompleted points it
 * at the section. Before that the first lists no packs and the second holds purchases back as
 * pending. The segment ranges are written in pack indexes, so the order of packs in the section
 * matters to them.
 */
#include "shop/offers/chapter/ChapterPackService.h"

#include "base/log/GameLogger.h"
#include "data/player/PlayerDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/SegmentationService.h"
#include "shop/offers/chapter/ChapterPackConfig.h"

#include <algorithm>
#include <limits>

namespace vg {

void ChapterPackService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) { _config = &_deps.section; }

bool ChapterPackService::IsFeatureEnabled() const { return _config && _config->isEnabled; }

std::span<const PackTierConfig> ChapterPackService::GetPacks() const {
    return _config ? std::span<const PackTierConfig>(_config->packs) : std::span<const PackTierConfig>();
}

std::optional<int> ChapterPackService::IndexOf(std::string_view sku) const {
    const auto packs = GetPacks();
    // If two packs share a sku, the first one is found.
    const auto pack = std::ranges::find(packs, sku, &PackTierConfig::sku);
    if (pack == packs.end()) return std::nullopt;
    return static_cast<int>(pack - packs.begin());
}

const PackTierConfig* ChapterPackService::TryGetPackConfig(std::string_view sku) const {
    const auto index = IndexOf(sku);
    return index ? &GetPacks()[*index] : nullptr;
}

// A pack opens once the chapter after its own is reached.
bool ChapterPackService::IsPackUnlocked(std::string_view sku) const {
    const PackTierConfig* pack = TryGetPackConfig(sku);
    // A pack with unlockChapter 3 opens at level 4, and an unknown sku counts as locked.
    return pack && _deps.player.GetData().level >= pack->unlockChapter + 1;
}

bool ChapterPackService::IsPackPurchased(std::string_view sku) const { return _deps.purchases.IsProductPurchased(sku); }

bool ChapterPackService::IsPackInSegmentFilterRange(std::string_view sku) const {
    const auto index = IndexOf(sku);
    return index && IsIndexInSegmentFilterRange(*index);
}

bool ChapterPackService::IsIndexInSegmentFilterRange(int packIndex) const {
    // An empty list lets every pack through, but once it has an entry, a segment without a range
    // of its own is offered nothing.
    if (!_config || _config->segmentPackFilterRanges.empty()) return true;
    const PlayerSegment segment = _deps.segments.GetPlayerSegment();
    // Several ranges of one segment add up: 0 to 2 and 5 to 6 let pack 5 through, but not pack 3.
    return std::ranges::any_of(_config->segmentPackFilterRanges, [&](const SegmentPackRange& range) {
        return range.segment == segment && range.minPackIndex <= packIndex && packIndex <= range.maxPackIndex;
    });
}

std::vector<const PackTierConfig*> ChapterPackService::GetAvailablePacks() const {
    // These point into the section's own list, so they hold only while that list is unchanged.
    std::vector<const PackTierConfig*> available;
    if (!IsFeatureEnabled()) return available;
    const auto packs = GetPacks();
    for (int index = 0; index < std::ssize(packs); ++index)
        if (IsIndexInSegmentFilterRange(index) && IsPackUnlocked(packs[index].sku) &&
            !IsPackPurchased(packs[index].sku))
            available.push_back(&packs[index]);
    // The sort is stable, so packs that open at the same chapter keep the section's order.
    std::ranges::stable_sort(available, {}, &PackTierConfig::unlockChapter);
    return available;
}

std::pair<int, int> ChapterPackService::GetOpeningRange() const {
    if (_config) {
        const PlayerSegment segment = _deps.segments.GetPlayerSegment();
        // Only the segment's first range counts here, whereas the filter accepts a match in any of
        // them.
        const auto range = std::ranges::find(_config->segmentPackRanges, segment, &SegmentPackRange::segment);
        if (range != _config->segmentPackRanges.end()) return {range->minPackIndex, range->maxPackIndex};
    }
    return {0, std::numeric_limits<int>::max()};
}

void ChapterPackPurchaseService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _config = &_deps.section;
}

PurchaseGrant ChapterPackPurchaseService::OnPurchaseCompleted(const std::string& productId) {
    // Until the configuration lists the packs, any product may be one: it is kept to be granted later.
    if (!_config) {
        GameLogger::LogWarning("IAP", "[ChapterPackPurchase] Service not configured yet: {0}", productId);
        return PurchaseGrant::Pending();
    }
    const auto pack = std::ranges::find(_config->packs, productId, &PackTierConfig::sku);
    // An empty grant, for a product that isn't a chapter pack. The switch, the chapter and the
    // segment aren't looked at here, so a purchase delivered after the feature was turned off
    // still pays out.
    if (pack == _config->packs.end()) return {};
    GameLogger::Log("IAP", "[ChapterPackPurchase] Purchase completed: {0}", productId);
    PurchaseGrant grant{_deps.grants.Grant(_deps.rewards.Create(pack->rewards), std::string_view(productId))};
    GameLogger::Log("IAP", "[ChapterPackPurchase] Granted {0} rewards for pack: {1}", grant.rewards.size(), productId);
    return grant;
}

} // namespace vg
