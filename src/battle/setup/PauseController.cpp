/*
 * Keeps the pause state as a bit mask in which each reason holds one bit, so the battle stays
 * paused until the last reason goes. Reasons are not counted: a reason added twice is lifted by
 * one removal.
 */
#include "battle/setup/PauseController.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"

namespace vg {
namespace {

// The enum value is the bit's position, so value 3 gives mask 8; values must stay below the bit
// width of unsigned.
unsigned BitOf(PauseReason reason) { return 1u << static_cast<unsigned>(reason); }

} // namespace

void PauseController::AddPause(PauseReason reason) {
    _activePauseReasons |= BitOf(reason);
    GameLogger::Log("PAUSE", "Pause added: {0}. Active: [{1}]", EnumName(reason), ListReasons());
}

void PauseController::RemovePause(PauseReason reason) {
    _activePauseReasons &= ~BitOf(reason);
    GameLogger::Log("PAUSE", "Pause removed: {0}. Active: [{1}]", EnumName(reason), ListReasons());
}

bool PauseController::HasPauseReason(PauseReason reason) const { return (_activePauseReasons & BitOf(reason)) != 0; }

std::string PauseController::ListReasons() const {
    std::string names;
    for (const PauseReason reason : EnumValues<PauseReason>)
        if (HasPauseReason(reason)) names.append(names.empty() ? "" : ", ").append(EnumName(reason));
    return names.empty() ? "none" : names;
}

} // namespace vg
