#pragma once

namespace vg {

class AcquisitionLog;
class BaseWaveGameMode;
class GameModeSelector;
class GuidSource;
class SessionRestoreController;
struct RunLoadout;
struct WaveGameModeSessionData;

/// Settles which run this is: the saved one, resumed, unless a starting group was chosen; else a new one at the
/// mode's first group or the chosen one. The loadout's granted items are logged as acquired either way.
class RunSessionOpener final {
public:
    struct Deps {
        const BaseWaveGameMode& mode;
        const RunLoadout& loadout;
        WaveGameModeSessionData& session;
        SessionRestoreController& checkpoint;
        AcquisitionLog& acquisitions;
        GameModeSelector& selector;
        GuidSource& guids;
    };
    explicit RunSessionOpener(Deps deps) : _deps(deps) {}

    void Open();

private:
    Deps _deps;
};

} // namespace vg
