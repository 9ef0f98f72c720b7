/*
 * Picks one record, loads it, and puts a requested seed over the record's own.
 */
#include "pvp/scene/PvpRecordSource.h"

#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/setup/Pvp_MatchLoader.h"

#include <string>
#include <utility>

namespace vg {
namespace {

constexpr const char* ShippedRecord = "config/pvp/pvp_test_match.json";

} // namespace

std::optional<PvpMatchDto> PvpRecordSource::Take() {
    std::optional<std::string> pending = _deps.pending.TakePendingMatchJson();
    std::string file = ShippedRecord;
    if (_deps.request.fileName) {
        file = *std::exchange(_deps.request.fileName, std::nullopt);
        // The arena's match has been taken by now, so a requested file uses it up unplayed.
        pending.reset();
    }
    std::optional<PvpMatchDto> record = Pvp_MatchLoader(_deps.tables, _deps.files, file, pending).Load();
    if (!record) return std::nullopt;
    // Cleared only after a successful load, so a failed one leaves the seed for the next call.
    if (const auto seed = std::exchange(_deps.request.seed, std::nullopt)) record->seed = *seed;
    return record;
}

} // namespace vg
