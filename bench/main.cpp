/*
 * Measures the game from the command line. A subcommand runs one group of figures; with none, the
 * speed figures are printed in turn. The timing helpers count processor time instead of elapsed
 * time, so sleeping and waiting add nothing to a figure.
 */
#include "Figures.h"
#include "balance/BalanceCommands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <limits>

namespace vg {

namespace {

double SecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

double ThreadCpuSeconds() { return SecondsOf(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuSeconds() { return SecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

// The fastest round counts, because interruptions only ever add time. With 100 calls per round and
// a best round of 0.5 s, the result is 0.005 s per call. Only the calling thread is timed, so work
// handed to other threads is missed. callsPerRound must not be zero.
double BestSeconds(const std::function<void()>& work, int callsPerRound, int rounds) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        const double start = ThreadCpuSeconds();
        for (int call = 0; call < callsPerRound; ++call) work();
        best = std::min(best, ThreadCpuSeconds() - start);
    }
    return best / callsPerRound;
}

static void PrintSpeed() {
    PrintCrowdFigures();
    PrintBurningCrowdFigures();
    PrintLobbyFigures();
    fmt::print("ecs_vs_arrays: {:.2f}\n", EcsVsArrays());
    PrintSaveFigures();
    fmt::print("pvp_ticks_per_s: {:.0f}\n", PvpTicksPerSecond());
}

} // namespace vg

int main(int argc, char** argv) {
    CLI::App commandLine("Measures Veilgate. Without a command, prints the speed figures.");
    vg::AddBalanceCommands(commandLine);
    commandLine.add_subcommand("heap", "Play to a battle with no window, and print the heap's peak")
        ->callback(vg::PrintHeapFigures);
    commandLine.add_subcommand("crowd", "Print only the crowd's figures")->callback(vg::PrintCrowdFigures);
    commandLine.add_subcommand("burning", "Print only the burning crowd's figures")
        ->callback(vg::PrintBurningCrowdFigures);
    commandLine.add_subcommand("lobby", "Print only the lobby's figures")->callback(vg::PrintLobbyFigures);
    try {
        // Callbacks run during the parse, so a chosen subcommand has finished by the next line,
        // and whatever it throws lands in the catch below.
        CLI11_PARSE(commandLine, argc, argv);
        if (commandLine.get_subcommands().empty()) vg::PrintSpeed();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
