#pragma once

#include "backend/session/IRushArenaBackend.h"
#include "core/diagnostics/DebugOptions.h"
#include "liveops/race/RushArenaService.h"

namespace vg {

/// The developer's options of the score race: its server calls, a card in any state, and made-up rivals.
class RushArenaDebugOptions final : public IDebugOptionSource {
public:
    struct Deps {
        RushArenaService& race;
        /// The state is asked of the server itself, so that the race's own state stays as it was.
        IRushArenaBackend& server;
    };
    explicit RushArenaDebugOptions(Deps deps) : _deps(deps) {}

    std::vector<DebugOption> DebugOptions() override;

private:
    Task<> LogState();
    Task<> SubmitScore();
    Task<> ListRecords();

    Deps _deps;
    int _scoreToSubmit = 100;
    std::string _boardId = "rush_arena_total_v1";
    RushArenaCardDebugState _cardState = RushArenaCardDebugState::FeatureDisabled;
    int _fakeOpponents = 20;
};

} // namespace vg
