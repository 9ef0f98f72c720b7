#pragma once

#include <string_view>

namespace vg {

/// Keeps the lifetime tally of each enemy.
class IEnemyKillStatService {
public:
    virtual ~IEnemyKillStatService() = default;
    virtual void AddKills(std::string_view enemyId, int amount) = 0;
};

} // namespace vg
