#pragma once

#include "base/files/AssetFiles.h"
#include "engine/input/IDesktop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class GraphicsDevice;
class IDeviceClock;

/// Where the game runs: in a window on real time, or headless on virtual time. It outlives the `Engine`, so the whole
/// app can be built again without the window closing.
class Host : public IDesktop {
public:
    AssetFiles assets;
    Screen screen;
    Input input;

    /// Feeds the input, and returns the seconds that this frame stands for.
    virtual float BeginFrame() = 0;
    /// False when nobody would see this frame, which then isn't drawn.
    virtual bool IsWatched() const = 0;
    /// Shows what was drawn, and waits until the next frame is due.
    virtual void EndFrame() = 0;

    /// Throws when OpenGL is not to be had.
    virtual GraphicsDevice& Graphics() = 0;
    virtual IDeviceClock& Clock() = 0;
    /// Set when a run must be repeatable. All randomness then comes from it, and nothing is heard or runs on threads.
    virtual std::optional<std::uint64_t> NextSeed() = 0;

    bool OpenLink(std::string_view url) final;
    void TrustPages(std::string folder) final;
    void Quit() final;
    bool IsQuitting() const { return _quitting; }

private:
    virtual bool Launch(const std::string& url) = 0;

    bool _quitting = false;
    std::vector<std::string> _writtenPages;
};

} // namespace vg
