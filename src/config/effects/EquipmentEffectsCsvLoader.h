/*
 * Binds the shared rarity lookups to the gear file and its three permitted kinds; a row of another
 * kind is counted as an error.
 */
#pragma once

#include "config/effects/RarityEffects.h"
#include "core/enums/EquipmentEnums.h"

namespace vg {

/// What gear does beyond its base stat.
class EquipmentEffectsCsvLoader final : public RarityEffects<EquipmentRarity> {
public:
    struct Deps {
        AssetFiles& assets;
    };
    explicit EquipmentEffectsCsvLoader(Deps deps)
        : RarityEffects(deps.assets, "EquipmentEffects", "[EquipmentCSV] Loaded",
                        {EffectKind::Stat, EffectKind::Custom, EffectKind::Item}) {}
};

} // namespace vg
