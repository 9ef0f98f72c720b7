#pragma once

#include "platform/ads/IAdNetwork.h"

namespace vg {

class PopupLoader;
class Scheduler;

/// Serves a short, plainly labelled break in place of an advert. It earns nothing, and nothing leaves the machine.
class LocalAdNetwork final : public IAdNetwork {
public:
    struct Deps {
        PopupLoader& popups;
        Scheduler& scheduler;
    };
    explicit LocalAdNetwork(Deps deps) : _deps(deps) {}

    Task<> InitializeAsync(bool hasAdvertisingConsent) override;
    std::string AdUnitId(AdFormat format) const override;
    Task<std::string> LoadAsync(AdFormat format) override;
    Task<> ShowAsync(AdFormat format, std::string placement, AdCallbacks callbacks) override;

private:
    Deps _deps;
};

} // namespace vg
