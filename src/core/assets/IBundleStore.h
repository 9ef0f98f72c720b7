#pragma once

#include "base/tasks/Task.h"

#include <cstdint>
#include <string>

namespace vg {

/// Where bundles of content come from. Its tasks throw when they fail.
class IBundleStore {
public:
    virtual ~IBundleStore() = default;

    virtual bool IsReachable() const = 0;
    /// The bytes still to fetch; 0 when all is on the device.
    virtual Task<std::int64_t> GetDownloadSizeAsync(std::string label) = 0;
    virtual Task<> DownloadAsync(std::string label) = 0;
};

/// Everything is in the assets folder already.
class ShippedBundles final : public IBundleStore {
public:
    bool IsReachable() const override { return true; }
    Task<std::int64_t> GetDownloadSizeAsync(std::string) override { co_return 0; }
    Task<> DownloadAsync(std::string) override { return {}; }
};

} // namespace vg
