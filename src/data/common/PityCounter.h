#pragma once

#include "base/math/Math.h"

namespace vg {

/// Counts the chests opened since the last prize of some kind. Once the count passes `Limit`, the prize is owed.
template <int Limit> class PityCounter final {
public:
    using StoredAs = int;

    /// A damaged save may hold a negative count, which reads as none.
    int Count() const { return _opens > 0 ? _opens : 0; }
    bool IsGuaranteed() const { return _opens > Limit; }
    /// The counter after one more chest.
    PityCounter Next() const {
        PityCounter next;
        next._opens = SaturatingAdd(Count(), 1);
        return next;
    }

private:
    int _opens = 0;
};

using EpicPity = PityCounter<8>;
/// For a chest's best pool: S-grade gear, or primal runes.
using TopPrizePity = PityCounter<48>;

} // namespace vg
