/*
 * Plays the device for a run without a window: each frame moves the manual clock on by one fixed
 * step, links are recorded instead of opened, and graphics objects are made on first use.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/host/GlWindow.h"
#include "engine/render/GraphicsDevice.h"

#include <utility>

namespace vg {

HeadlessHost::HeadlessHost(std::uint64_t seed, ManualClock clock) : _seed(seed), _clock(std::move(clock)) {}

HeadlessHost::~HeadlessHost() = default;

float HeadlessHost::BeginFrame() {
    _clock.Advance(FrameSeconds);
    return FrameSeconds;
}

GraphicsDevice& HeadlessHost::Graphics() {
    if (!_window) _window = std::make_unique<GlWindow>("", GlWindow::Kind::Offscreen);
    if (!_graphics) _graphics = std::make_unique<GraphicsDevice>(assets);
    return *_graphics;
}

std::optional<std::uint64_t> HeadlessHost::NextSeed() {
    // Far enough on that it never meets the seed of another run.
    return std::exchange(_seed, _seed + (std::uint64_t{1} << 40));
}

bool HeadlessHost::Launch(const std::string& url) {
    if (!writesMail && url.starts_with("mailto:")) return false;
    _openedLinks.push_back(url);
    if (!opensPages && !url.starts_with("mailto:")) _unopened.push_back(url);
    return true;
}

void HeadlessHost::EndFrame() {
    // The list is emptied before the first signal, so a link opened by a listener waits for the
    // next EndFrame and can't change what is being looped over.
    for (std::string& url : std::exchange(_unopened, {})) OnLinkNotOpened.Emit(url);
}

} // namespace vg
