/*
 * Passes the match's damage numbers on to the battle's renderer, which it holds by reference and
 * which must outlive it.
 */
#pragma once

#include "battle/damage/IDamageNumberRenderer.h"
#include "pvp/sim/IPvpDamageNumbers.h"

namespace vg {

/// A match's damage numbers, in the battle's glyphs.
class Pvp_DamageNumbers final : public IPvpDamageNumbers {
public:
    explicit Pvp_DamageNumbers(IDamageNumberRenderer& renderer) : _renderer(renderer) {}

    void SetBaseDamage(int baseDamage) override { _renderer.SetBaseDamageAmount(baseDamage); }
    void Show(const PvpDamageNumber& number) override {
        // The match gives one time for each number, so the first and last hit times are equal: a
        // hit at 12.5 spans 12.5 to 12.5.
        _renderer.SpawnDamageNumber({.totalDamage = number.damage,
                                     .damageType = number.style,
                                     .position = number.position,
                                     .firstHitTime = number.time,
                                     .lastHitTime = number.time});
    }

private:
    IDamageNumberRenderer& _renderer;
};

} // namespace vg
