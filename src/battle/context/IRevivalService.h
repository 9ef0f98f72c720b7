#pragma once

#include "base/time/DateTime.h"

namespace vg {

/// What others may ask about revivals.
class IRevivalService {
public:
    virtual ~IRevivalService() = default;
    /// Asking starts a new game day's allowance when one is due.
    virtual bool CanReviveWithAd(DateTime utcNow) = 0;
    [[nodiscard]] virtual int GemRevivalCost() const = 0;
};

} // namespace vg
