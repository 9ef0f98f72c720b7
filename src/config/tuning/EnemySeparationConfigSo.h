#pragma once

#include "config/tables/FindRow.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// How one kind of enemy keeps apart from the others: its reach, push, weight and smoothing.
struct EnemySeparationData {
    std::string enemyId;
    float radiusMultiplier = 1.5f;
    float strength = 1;
    float weight = 1;
    float smoothingFactor = 0.15f;
};
BOOST_DESCRIBE_STRUCT(EnemySeparationData, (), (enemyId, radiusMultiplier, strength, weight, smoothingFactor))

/// How hard enemies push each other apart.
struct EnemySeparationConfigSo {
    EnemySeparationData defaultConfig{.enemyId = "default"};
    std::vector<EnemySeparationData> enemyConfigs;

    [[nodiscard]] const EnemySeparationData& GetConfig(std::string_view enemyId) const {
        const auto* own = FindRow(enemyConfigs, &EnemySeparationData::enemyId, enemyId);
        return own ? *own : defaultConfig;
    }
};
BOOST_DESCRIBE_STRUCT(EnemySeparationConfigSo, (), (defaultConfig, enemyConfigs))

} // namespace vg
