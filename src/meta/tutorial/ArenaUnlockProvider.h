#pragma once

#include "core/boot/BootListeners.h"

namespace vg {

class PlayerDataRepo;
struct PvpArenaConfig;

/// Tells the unlock service whether the arena is open, for what opens with it: switched on in the arena's settings,
/// and the player's level at its bar. Closed until the settings have come. Nothing is remembered, so a level that falls
/// back below the bar closes it again.
class ArenaUnlockProvider final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        const PlayerDataRepo& player;
    };
    explicit ArenaUnlockProvider(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    bool IsUnlocked() const;

private:
    Deps _deps;
    const PvpArenaConfig* _config = nullptr;
};

} // namespace vg
