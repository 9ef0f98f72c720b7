/*
 * Keeps the times at which adverts were shown in order, so that the latest is at the back and
 * today's form the tail. Recording one first drops the earlier game days.
 */
#include "data/shop/AdFrequencyDataRepo.h"

#include "core/time/GameCalendar.h"

#include <algorithm>

namespace vg {
namespace {

auto IsBeforeGameDayOf(DateTime now) {
    return [dayStart = GetGameDayStart(now).ToUnixSeconds()](std::int64_t timestamp) { return timestamp < dayStart; };
}

} // namespace

std::int64_t AdFrequencyDataRepo::GetLastShownTimestamp() const {
    const auto& shown = _runtimeData.interstitialShownTimestamps;
    return shown.empty() ? 0 : shown.back();
}

int AdFrequencyDataRepo::GetShownToday(DateTime now) const {
    const auto& shown = _runtimeData.interstitialShownTimestamps;
    // Walks back to the first time before today; the distance is the count, or the whole list if
    // none is older.
    return static_cast<int>(std::ranges::find_if(shown.rbegin(), shown.rend(), IsBeforeGameDayOf(now)) -
                            shown.rbegin());
}

void AdFrequencyDataRepo::RecordInterstitialShown(DateTime now) {
    std::erase_if(_runtimeData.interstitialShownTimestamps, IsBeforeGameDayOf(now));
    _runtimeData.interstitialShownTimestamps.push_back(now.ToUnixSeconds());
    Commit();
}

bool AdFrequencyDataRepo::PullBackTimes(DateTime now) {
    bool isChanged = false;
    // PullBack stands left of the || so that it runs for every entry.
    for (std::int64_t& shown : _runtimeData.interstitialShownTimestamps) isChanged = PullBack(shown, now) || isChanged;
    return isChanged;
}

} // namespace vg
