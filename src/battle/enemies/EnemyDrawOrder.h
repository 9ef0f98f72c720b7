#pragma once

#include "battle/enemies/looks/StatusDisplay.h"

#include <cstdint>
#include <string_view>

namespace vg {

/// Where an ordinary enemy stands among the others: each kind has a band of its own, from 20 to 2000 in steps of 10,
/// and inside its band what ails an enemy brings it forwards, a fresh hit furthest.
namespace EnemyDrawOrder {

/// The same for a name on every machine and in every run.
[[nodiscard]] std::int32_t StableHash(std::string_view text);
/// 1010 + 10 x (hash rem 100), the remainder keeping the hash's sign.
[[nodiscard]] int BaseOf(std::int32_t hash);
[[nodiscard]] int BaseOf(std::string_view enemyId);
/// 5 for a hit, then poison 4, burn 3, shock 2 and freeze 1; nothing else moves it.
[[nodiscard]] int OffsetOf(EnemyStatus status);

} // namespace EnemyDrawOrder

} // namespace vg
