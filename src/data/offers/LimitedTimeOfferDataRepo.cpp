/*
 * Keeps one cycle for each liveops id, with its season, the player's segment, the purchase counts
 * of its offers and the time of the last automatic popup. SetCycleData has to come first: without
 * a cycle, purchases and popup times are dropped and reads give null or 0. Setting a cycle again
 * replaces the whole record. Data from before version 2 listed bought offers by id alone, and the
 * migration turns that list into counts.
 */
#include "data/offers/LimitedTimeOfferDataRepo.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "data/common/Entries.h"

namespace vg {
namespace {

// The auto parameter lets const reads and the writers share one lookup, the pointer being const
// when the data is. An empty id finds nothing, even if a stored cycle has an empty id.
auto* FindCycle(auto& data, std::string_view liveopsId) {
    return liveopsId.empty() ? nullptr : FindEntry(data.cycles, &LimitedTimeOfferCycleData::liveopsId, liveopsId);
}

} // namespace

bool LimitedTimeOfferDataRepo::MendDamage() {
    const std::size_t copies =
        MergeRepeated(_runtimeData.cycles, &LimitedTimeOfferCycleData::liveopsId,
                      [](LimitedTimeOfferCycleData& cycle, const LimitedTimeOfferCycleData& copy) {
                          // Purchases of another season must not count in this one, so such a copy
                          // is dropped whole.
                          if (copy.seasonId != cycle.seasonId) return;
                          // What was bought on a copy stays bought.
                          cycle.purchasedOffers.insert(cycle.purchasedOffers.end(), copy.purchasedOffers.begin(),
                                                       copy.purchasedOffers.end());
                          // After the append an offer may be listed twice; merging brings it back
                          // to one entry an offer. The copy's segment and popup time are not
                          // carried over.
                          cycle.purchasedOffers.MergeRepeatedKeys();
                      });
    WarnMerged("cycles", copies, "keeping the first, with the purchases of its copies of the same season");
    return copies > 0;
}

const LimitedTimeOfferCycleData* LimitedTimeOfferDataRepo::TryGetCycleData(std::string_view liveopsId) const {
    return FindCycle(_runtimeData, liveopsId);
}

void LimitedTimeOfferDataRepo::SetCycleData(std::string liveopsId, std::string seasonId, PlayerSegment cachedSegment) {
    if (liveopsId.empty()) return;
    // Only three fields are given, so the purchases and the popup time start from their defaults.
    const LimitedTimeOfferCycleData cycle{liveopsId, seasonId, cachedSegment};
    // The season is not compared: a second call with the same season wipes the purchases too.
    if (auto* last = FindCycle(_runtimeData, liveopsId)) {
        *last = cycle;
        GameLogger::Log("LTO",
                        "Renewed cycle for liveopsId '{0}' (seasonId: {1}, segment: {2}) — purchasedOffers wiped",
                        liveopsId, seasonId, EnumName(cachedSegment));
    } else {
        _runtimeData.cycles.push_back(cycle);
        GameLogger::Log("LTO", "Created cycle for liveopsId '{0}' (seasonId: {1}, segment: {2})", liveopsId, seasonId,
                        EnumName(cachedSegment));
    }
    Commit();
}

int LimitedTimeOfferDataRepo::GetPurchaseCount(std::string_view liveopsId, std::string_view offerId) const {
    const auto* cycle = TryGetCycleData(liveopsId);
    return cycle ? cycle->purchasedOffers.Get(offerId) : 0;
}

void LimitedTimeOfferDataRepo::IncrementOfferPurchase(std::string_view liveopsId, std::string_view offerId) {
    auto* cycle = FindCycle(_runtimeData, liveopsId);
    // Checked before Ensure, which would otherwise make an entry for an empty offer id.
    if (!cycle || offerId.empty()) return;
    // A reference to the stored count, so the log below shows it after the increase.
    int& count = cycle->purchasedOffers.Ensure(offerId);
    Increase(count);
    GameLogger::Log("LTO", "Incremented offerId '{0}' purchase count to {1} in cycle '{2}'", offerId, count, liveopsId);
}

std::int64_t LimitedTimeOfferDataRepo::GetLastAutoPopupTimestamp(std::string_view liveopsId) const {
    const auto* cycle = TryGetCycleData(liveopsId);
    return cycle ? cycle->lastAutoPopupUnix : 0;
}

void LimitedTimeOfferDataRepo::RecordAutoPopupShown(std::string_view liveopsId, std::int64_t timestampUnix) {
    if (auto* cycle = FindCycle(_runtimeData, liveopsId)) Store(cycle->lastAutoPopupUnix, timestampUnix);
}

void LimitedTimeOfferDataRepo::ApplyMigrations(int fromVersion) {
    if (fromVersion >= 2) return;
    for (LimitedTimeOfferCycleData& cycle : _runtimeData.cycles) {
        // The old list has no counts, so each offer becomes one purchase. An offer that already
        // has a count keeps it, and an id listed twice still gives 1.
        for (const std::string& offerId : cycle.purchasedOfferIds)
            if (!offerId.empty() && !cycle.purchasedOffers.Find(offerId)) cycle.purchasedOffers.push_back({offerId, 1});
        cycle.purchasedOfferIds.clear();
    }
}

} // namespace vg
