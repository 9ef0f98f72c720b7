#include "data/battle/GameplaySessionRepo.h"

#include "core/boot/AppVersion.h"

namespace vg {

bool GameplaySessionRepo::HasValidSession() const {
    return _runtimeData.isValid && _runtimeData.gameVersion == AppVersion();
}

void GameplaySessionRepo::SaveCheckpoint(GameplaySessionData sessionData) {
    sessionData.dataVersion = GameplaySessionData{}.dataVersion;
    sessionData.gameVersion = AppVersion();
    sessionData.isValid = true;
    Store(_runtimeData, std::move(sessionData));
}

} // namespace vg
