#pragma once

#include <functional>

namespace vg {

/// The seconds that one call takes, at its best over many rounds: the best is what other programs disturb least.
double BestSeconds(const std::function<void()>& work, int callsPerRound, int rounds);

/// A pass over a filter of three components, against the same work on plain arrays.
double EcsVsArrays();

/// A late battle with a crowd, on all threads and on one, against the same world stepped bare: prints their figures.
void PrintCrowdFigures();

/// The steps of a match that one thread plays in a second, over the recorded fights, as the server plays each arena
/// fight again to judge its result.
double PvpTicksPerSecond();

/// What one save point costs: the time until its files are on the disk, and the bytes written.
void PrintSaveFigures();

} // namespace vg
