/*
 * Fills the session data at the start of a run, either from the checkpoint or afresh.
 */
#include "battle/setup/run/RunSessionOpener.h"

#include "base/text/GuidSource.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/RunLoadout.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "core/flow/GameModeSelector.h"

namespace vg {

void RunSessionOpener::Open() {
    for (const std::string& itemId : _deps.loadout.grantedItems)
        _deps.acquisitions.AddAcquiredEntry(itemId, AcquiredEntryType::Item);

    const std::optional<int> chosenGroup = _deps.selector.ConsumeStartingWaveGroup();
    // Returns before ClearSession, which would wipe the very checkpoint being resumed.
    if (!chosenGroup && _deps.checkpoint.CanRestoreSession()) return _deps.checkpoint.RestoreSession();
    _deps.checkpoint.ClearSession();
    // Assigns the whole struct, so fields not named here go back to their defaults and nothing of
    // an earlier run stays.
    _deps.session = {.gameId = _deps.guids.NewGuid(),
                     .waveGroup = chosenGroup.value_or(_deps.mode.GetStartingWaveGroup())};
}

} // namespace vg
