#pragma once

#include "core/time/ITimestampProvider.h"

namespace vg {

class SystemTimestampProvider;

/// The game clock with an offset, for a developer who doesn't want to wait for tomorrow.
class CheatableTimestampProvider final : public ITimestampProvider {
public:
    struct Deps {
        SystemTimestampProvider& inner;
    };
    explicit CheatableTimestampProvider(Deps deps) : _deps(deps) {}

    DateTime GetUtcNow() override;
    std::optional<DateTime> TryGetUtcNow() override;
    bool IsTimeUnconfirmed() override;

    void AddTimeOffset(std::int64_t seconds);
    std::int64_t GetTimeOffsetSeconds() const { return _offset.WholeSeconds(); }
    void ResetTimeOffset() { _offset = {}; }

private:
    Deps _deps;
    TimeSpan _offset;
};

} // namespace vg
