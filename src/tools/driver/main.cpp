/*
 * Turns the command line into driver options, then plays a script from a file or standard input.
 * The driver writes to standard output, while an exception from the run goes to standard error and
 * makes the exit code a failure.
 */
#include "base/Error.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

vg::ManualClock ClockAt(const std::string& date) {
    const auto time = vg::DateTime::Parse(date);
    if (!time) throw vg::Error("'{}' is not a date such as 2026-03-09T16:00", date);
    return vg::ManualClock(*time);
}

void Drive(const vg::DriverOptions& options, const std::string& script) {
    vg::Driver driver(options, std::cout);
    if (script == "-") return driver.Play(std::cin, "stdin");
    std::ifstream file(script);
    if (!file) throw vg::Error("can't read {}", script);
    driver.Play(file, script);
}

} // namespace

int main(int argc, char** argv) {
    vg::DriverOptions options;
    std::string script;
    std::string date;
    // Starts from the default window, so leaving out --size keeps it. The option splits 1080x1920
    // at the x and checks each half against the range; the pair is copied back into the options
    // after parsing.
    std::pair size{options.window.width, options.window.height};

    CLI::App commandLine("Plays Veilgate from a script, with no window and on virtual time.");
    commandLine.add_option("script", script, "One command a line; - reads standard input")->required();
    commandLine.add_option("--data-dir", options.dataFolder, "Where the saves are kept; by default a fresh folder");
    commandLine.add_option("--seed", options.seed, "The same seed, date and script give the same run");
    commandLine.add_option("--date", date, "When the run starts, in ISO 8601");
    commandLine.add_option("--language", options.language,
                           "The language to play in, such as en; by default the saved one");
    commandLine.add_option("--size", size, "The window's pixels, such as 1080x1920")
        ->delimiter('x')
        ->check(CLI::Range(1, 4096));
    commandLine.add_flag("--verbose", options.verbose,
                         "Print every line that the game logs, with its level, from the start on");
    commandLine.add_flag("--allow-errors", options.allowErrors, "Play on past logged errors and bad texts");
    commandLine.footer(
        "NAME is a node's name, or a path such as Popup_Pause/resumeButton. NAME[2] is the second of that name.\n" +
        vg::DescribeCommands());
    // Returns from main by itself on a parse error or --help, with the exit code of CLI11, so
    // nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.window = {size.first, size.second};
        // Without --date the options keep the clock they came with. A malformed date throws here,
        // inside the try, and is reported like a failed run.
        if (!date.empty()) options.clock = ClockAt(date);
        Drive(options, script);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
