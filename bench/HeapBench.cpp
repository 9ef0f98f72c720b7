#include "Figures.h"
#include "tools/driver/BattleCommands.h"
#include "tools/driver/Driver.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace vg {

void PrintHeapFigures() {
    // The battle and its length are those of the program's own figures in a window.
    constexpr int BattleSeconds = 40;
    std::ostringstream output;
    {
        Driver driver({.seed = 7}, output);
        driver.Execute("saves late");
        driver.WaitUntilReady();
        driver.Execute("wait-for playButton 30");
        driver.Execute("autoplay on");
        driver.Execute("tap playButton");
        driver.RunSeconds(BattleSeconds);
        if (!FindBattle(driver.Root())) throw std::runtime_error("no battle began");
    }
    fmt::print("game_heap_peak_mb: {:.0f}\n", static_cast<double>(HeapPeakBytes()) / (1 << 20));
}

} // namespace vg
