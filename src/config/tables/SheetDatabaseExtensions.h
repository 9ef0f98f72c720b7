#pragma once

#include <cstdint>

namespace vg {

struct SheetDatabase;

/// The account level, counted from 0: how many rows of the player experience table `exp` has reached.
int GetLevelFromXp(const SheetDatabase& tables, std::int64_t exp);

/// The level within a battle, counted from 1 and no higher than its table is long.
int GetInGameLevelFromXp(const SheetDatabase& tables, float exp);

} // namespace vg
