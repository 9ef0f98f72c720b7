#pragma once

#include "core/boot/ConsentData.h"

#include <string>

// A service joins the boot sequence by being registered under one or more of these. The stages come in the order
// below, and within a stage listeners are called in the order of registration. Saves are loaded before the first.

namespace vg {

struct RemoteConfig;
struct SheetDatabase;

/// The first stage: the saves are loaded and the device has its ids.
class IBootstrapAppLoadedListener {
public:
    virtual ~IBootstrapAppLoadedListener() = default;
    /// The device and install ids exist.
    virtual void OnBootstrapApploaded() = 0;
};

class IBootstrapLoginListener {
public:
    virtual ~IBootstrapLoginListener() = default;
    /// The cloud save has been compared and perhaps restored. `userId` is empty if the login failed.
    virtual void OnBootstrapLoginCompleted(const std::string& userId) = 0;
};

class IBootstrapConsentListener {
public:
    virtual ~IBootstrapConsentListener() = default;
    virtual void OnConsentResolved(const ConsentData& consent) = 0;
};

class IBootstrapConfigurationCompleted {
public:
    virtual ~IBootstrapConfigurationCompleted() = default;
    /// Tables and settings are final: from here on, references into them stay valid.
    virtual void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) = 0;
};

class IBootstrapGameReady {
public:
    virtual ~IBootstrapGameReady() = default;
    virtual void OnGameReady() = 0;
};

/// Published once, after the last listener.
struct GameReadyCommand {};

} // namespace vg
