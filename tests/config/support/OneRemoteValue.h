#pragma once

#include "base/records/Json.h"
#include "config/loading/IRemoteConfigService.h"

#include <string>
#include <string_view>

namespace vg {

/// A remote service that answers one key with one value, as if it had just been fetched.
class OneRemoteValue final : public IRemoteConfigService {
public:
    std::string key;
    Json value;

    Task<> SetDefaultsAsync(Json) override { co_return; }
    Task<> SetSettingsAsync(RemoteFetchSettings) override { co_return; }
    Task<> FetchAsync() override { co_return; }
    bool FetchSucceeded() const override { return true; }
    Task<bool> ActivateAsync() override { co_return true; }
    const Json* GetValue(std::string_view asked) const override { return asked == key ? &value : nullptr; }
};

} // namespace vg
