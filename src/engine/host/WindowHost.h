#pragma once

#include "base/time/SystemClock.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Host.h"
#include "engine/render/GraphicsDevice.h"

union SDL_Event;

namespace vg {

/// Runs the game for a player: in a window, on real time, at 60 frames a second. Time stops while it is minimised.
class WindowHost final : public Host {
public:
    /// Throws, in words meant for the player, when there is no display or no OpenGL.
    explicit WindowHost(const std::string& title);

    float BeginFrame() override;
    bool IsWatched() const override { return !_minimized; }
    void EndFrame() override;

    GraphicsDevice& Graphics() override { return _graphics; }
    IDeviceClock& Clock() override { return _clock; }
    std::optional<std::uint64_t> NextSeed() override { return std::nullopt; }

    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    /// The system's list, then the environment's.
    std::vector<std::string> PreferredLanguages() const override;
    int ScreenDpi() const override { return _window.Dpi(); }
    bool SupportsAstc6x6() const override { return _window.SupportsAstc6x6(); }

private:
    bool Launch(const std::string& url) override;

    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(int what);
    void FeedPointer(int x, int y);
    void SetMinimized(bool minimized);

    /// Links handed to the system's opener, until it has said whether it opened them.
    struct Opening {
        int process;
        std::string url;
    };
    void CheckOpenings();

    std::vector<Opening> _openings;
    GlWindow _window;
    GraphicsDevice _graphics{assets};
    SystemClock _clock;
    double _frameStart = 0;
    double _frameDue = 0;
    bool _minimized = false;
};

} // namespace vg
