/*
 * Decides a running round from the living fighters, adds the win and moves the match out of
 * Running; the second win ends the match.
 */
#include "pvp/systems/Pvp_RoundFlowSystem.h"

#include "base/log/GameLogger.h"
#include "pvp/systems/PvpMatchQueries.h"

namespace vg {

void Pvp_RoundFlowSystem::OnUpdate(float) {
    Pvp_MatchComponent* match = RunningMatch(_match);
    // With no fighters at all, both sides would count as wiped out and a win would be given.
    if (!match || _fighters.IsEmpty()) return;

    int playerAlive = 0;
    int opponentAlive = 0;
    for (auto [fighter, team, health] : _living) ++(team.teamId == 0 ? playerAlive : opponentAlive);

    int winner = 0;
    // A duration below 1 means no time limit. With 600 ticks from tick 100, time is up at tick
    // 700.
    if (playerAlive == 0)
        winner = 1;
    else if (opponentAlive == 0)
        winner = 0;
    else if (match->roundDurationTicks < 1 || match->tick - match->roundStartTick < match->roundDurationTicks)
        return;
    else
        winner = TimeOutWinner();

    ++(winner == 0 ? match->playerWins : match->opponentWins);
    match->lastRoundWinnerTeamId = winner;
    match->state =
        match->playerWins >= 2 || match->opponentWins >= 2 ? Pvp_MatchState::MatchEnded : Pvp_MatchState::RoundEnded;
    GameLogger::Log("PVP", "[PvpRound] Round {0} won by team {1} (score {2}-{3}) tick={4}", match->roundNumber, winner,
                    match->playerWins, match->opponentWins, match->tick);
}

int Pvp_RoundFlowSystem::TimeOutWinner() const {
    float player = 0;
    float opponent = 0;
    for (auto [fighter, team, health] : _living) (team.teamId == 0 ? player : opponent) += health.current;
    // Compares summed current health; a tie goes to team 0.
    return opponent > player ? 1 : 0;
}

} // namespace vg
