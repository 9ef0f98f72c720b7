#pragma once

#include "engine/render/Screen.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace vg {

/// A window with a current OpenGL ES 3 context.
class GlWindow final {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws, in words meant for the player, when there is no display or no OpenGL.
    GlWindow(const std::string& title, Kind kind);

    /// In the desktop's units, which on a high-DPI display are larger than pixels.
    PixelSize Size() const;
    PixelSize Pixels() const;
    void Swap();
    /// Of the display that holds the window, truncated; 0 where the display doesn't tell.
    int Dpi() const;
    /// Asks the window's context.
    bool SupportsAstc6x6() const;
    /// Keeps the desktop's stock icon when the drawing can't be read.
    void SetIcon(std::string_view svg);

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace vg
