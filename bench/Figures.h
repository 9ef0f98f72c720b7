#pragma once

#include <cstddef>
#include <functional>

namespace vg {

/// Processor time of the calling thread, and of the whole process: a busy machine doesn't stretch them as it does the
/// clock on the wall.
double ThreadCpuSeconds();
double ProcessCpuSeconds();

/// The processor seconds that one call takes on this thread, at its best over many rounds: the best is what other
/// programs disturb least.
double BestSeconds(const std::function<void()>& work, int callsPerRound, int rounds);

/// A pass over a filter of three components, against the same work on plain arrays.
double EcsVsArrays();

/// A late battle with a crowd, on all threads and on one, against the same world stepped bare: prints their figures.
void PrintCrowdFigures();

/// The same crowd, all of it burning under a hero with wildfire: prints its figures.
void PrintBurningCrowdFigures();

/// A late save's lobby at rest: what its frames allocate, which should come to nothing.
void PrintLobbyFigures();

/// The steps of a match that one thread plays in a second, over the recorded fights, as the server plays each arena
/// fight again to judge its result.
double PvpTicksPerSecond();

/// What one save point costs: the processor time until its files are on the disk, and the bytes written.
void PrintSaveFigures();

/// The most that the blocks of this process have held at once, the physics library's among them.
std::size_t HeapPeakBytes();

/// Plays from the start to the lobby and through a battle, with no window and so with no graphics stack, and prints the
/// heap's peak: the game's own memory, which the process's figure in a window holds with the graphics stack's.
void PrintHeapFigures();

} // namespace vg
