#pragma once

#include "base/time/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace vg {

/// The walk that a day paid on a time ahead must come through: the first day pays, and so does the day after next;
/// the game's time goes back into the first day, which counts as paid by the claim moved onto it; the day between
/// pays; the day paid ahead pays nothing again when it comes; and the day after it pays. `payAt` sets the game's time
/// (telling the game when it went back) and gives how much paid then; each day that pays pays `perDay`.
inline void ExpectADayPaidAheadToPayOnce(const std::function<int(DateTime)>& payAt, DateTime first, int perDay = 1) {
    const std::pair<DateTime, int> walk[] = {{first, perDay},
                                             {first.AddDays(2), perDay},
                                             {first.AddHours(1), 0},
                                             {first.AddDays(1), perDay},
                                             {first.AddDays(2).AddHours(1), 0},
                                             {first.AddDays(3), perDay}};
    for (const auto& [at, paid] : walk) EXPECT_EQ(payAt(at), paid) << "at " << (at - first).TotalHours() << "h";
}

} // namespace vg
