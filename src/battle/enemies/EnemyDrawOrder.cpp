/*
 * Derives a sorting order from an enemy's id and status, with no table of kinds to maintain; two
 * ids may share a band.
 */
#include "battle/enemies/EnemyDrawOrder.h"

namespace vg::EnemyDrawOrder {

// 32-bit FNV-1a over the bytes of the text.
std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Through unsigned char, so bytes above 127 hash alike whether plain char is signed or
        // not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// A hash of -250 leaves -50 and gives 510.
int BaseOf(std::int32_t hash) { return 1010 + 10 * (hash % 100); }

int BaseOf(std::string_view enemyId) { return BaseOf(StableHash(enemyId)); }

int OffsetOf(EnemyStatus status) {
    switch (status) {
    case EnemyStatus::Hit: return 5;
    case EnemyStatus::Poison: return 4;
    case EnemyStatus::Burn: return 3;
    case EnemyStatus::Shock: return 2;
    case EnemyStatus::Freeze: return 1;
    default: return 0;
    }
}

} // namespace vg::EnemyDrawOrder
