/*
 * Maps each pack type to the field that holds its expiry, so that reading and writing share one
 * lookup, and decides whether the card's daily gift is due.
 */
#include "data/offers/MonthlyCardDataRepo.h"

#include "core/time/GameCalendar.h"

namespace vg {
namespace {

std::int64_t MonthlyCardData::* ExpiryField(MonthlyPackType type) {
    switch (type) {
    case MonthlyPackType::AdFree: return &MonthlyCardData::adFreeExpiryTimestamp;
    case MonthlyPackType::MonthlyCard: return &MonthlyCardData::monthlyCardExpiryTimestamp;
    case MonthlyPackType::VeilgateBooster: return &MonthlyCardData::veilgateBoosterExpiryTimestamp;
    }
    // Reached by a value outside the enum: GetExpiryTimestamp then gives 0 and SetExpiry stores
    // nothing.
    return nullptr;
}

} // namespace

std::int64_t MonthlyCardDataRepo::GetExpiryTimestamp(MonthlyPackType type) const {
    const auto field = ExpiryField(type);
    return field ? _runtimeData.*field : 0;
}

void MonthlyCardDataRepo::SetExpiry(MonthlyPackType type, std::int64_t unixTimestamp) {
    if (const auto field = ExpiryField(type)) Store(_runtimeData.*field, unixTimestamp);
}

bool MonthlyCardDataRepo::CanClaimDailyReward(DateTime now) const {
    return IsDue(GameDayOf(now), _runtimeData.monthlyCardLastClaimTimestamp, _runtimeData.paidDays);
}

void MonthlyCardDataRepo::ApplyMigrations(int fromVersion) {
    // The steps add up: a file of version 1 runs both blocks, version 2 only clears the booster,
    // and version 3 does neither.
    if (fromVersion < 2) {
        _runtimeData.monthlyCardExpiryTimestamp = 0;
        _runtimeData.monthlyCardLastClaimTimestamp = 0;
    }
    if (fromVersion < 3) _runtimeData.veilgateBoosterExpiryTimestamp = 0;
}

} // namespace vg
