#pragma once

#include "base/math/Math.h"

#include <boost/describe/enum.hpp>

namespace vg {

/// The multiply-and-round-up step of every damage rule: in single precision, and stopping at the limits of an int.
inline int ScaleDamage(int damage, float multiplier) { return CeilToInt(static_cast<float>(damage) * multiplier); }

/// One hit, as its source rolled it and every later stage passes it on.
struct DamageContext {
    int originalDamage = 0; ///< Before the critical multiplier.
    int finalDamage = 0;
    bool isCritical = false;
    bool isElementalCrit = false;
    bool isBurning = false;
    bool isPoisoned = false;
    bool isFrozen = false;
    bool isShocked = false;
    bool isPurge = false;
    bool isAoe = false;
    bool isDodged = false;
    bool isBaseballBat = false;
    bool isSavage = false;
    bool isExecute = false;
    bool isLinkSpread = false; ///< Passed on by a linked enemy, and so never passed on again.

    DamageContext() = default;
    DamageContext(int original, int final, bool critical, bool dodged, bool isBaseballBat)
        : originalDamage(original),
          finalDamage(final),
          isCritical(critical),
          isDodged(dodged),
          isBaseballBat(isBaseballBat) {}
    DamageContext(int damage, bool critical, bool isBurning, bool isPoisoned, bool isPurge, bool dodged,
                  bool isBaseballBat)
        : originalDamage(damage),
          finalDamage(damage),
          isCritical(critical),
          isBurning(isBurning),
          isPoisoned(isPoisoned),
          isPurge(isPurge),
          isDodged(dodged),
          isBaseballBat(isBaseballBat) {}

    static DamageContext Default(int damage) { return {damage, damage, false, false, false}; }

    /// Both damages scaled and rounded up. The result is a hit of its own, so it is no longer a link spread.
    [[nodiscard]] DamageContext WithMultiplier(float multiplier) const {
        DamageContext scaled = *this;
        scaled.originalDamage = ScaleDamage(originalDamage, multiplier);
        scaled.finalDamage = ScaleDamage(finalDamage, multiplier);
        scaled.isLinkSpread = false;
        return scaled;
    }

    [[nodiscard]] bool IsDoTDamage() const { return isBurning || isPoisoned || isFrozen || isShocked || isPurge; }
};

/// The style of a damage number.
enum class DamageType {
    Regular,
    Critical,
    Fire,
    Poison,
    PlayerDamage,
    Dodge,
    Savage,
    Frost,
    Shocking,
    Execute,
    FireCrit,
    PoisonCrit,
    FrostCrit,
    ShockingCrit
};
BOOST_DESCRIBE_ENUM(DamageType, Regular, Critical, Fire, Poison, PlayerDamage, Dodge, Savage, Frost, Shocking, Execute,
                    FireCrit, PoisonCrit, FrostCrit, ShockingCrit)

} // namespace vg
