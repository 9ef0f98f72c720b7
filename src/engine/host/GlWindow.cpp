#include "engine/host/GlWindow.h"

#include "base/Error.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vg {
namespace {

SDL_Window* Open(const std::string& title, GlWindow::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    if (kind == GlWindow::Kind::Offscreen)
        return SDL_CreateWindow(title.c_str(), 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nearly as tall as the desktop allows, in exactly the canvas's proportions.
    const int step = desktop.h * 9 / 10 / 16;
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * step, 16 * step,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so Ctrl+C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Where a driver is missing, EGL says so; GLX ends the whole program with a protocol error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("The game found no display to open its window on ({}).", SDL_GetError());

    // With no display SDL falls back on its offscreen driver, and the game would run where nobody can see it.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("The game found no display to open its window on.");
    }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const std::string& title, Kind kind)
    : _video(kind),
      _window(Open(title, kind), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) throw Error("The game needs a graphics driver with OpenGL ES 3.0 ({}).", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
}

PixelSize GlWindow::Size() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

PixelSize GlWindow::Pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(_window.get()); }

int GlWindow::Dpi() const {
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    float dpi = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return 0;
    return static_cast<int>(dpi);
}

// Every block size comes with either extension, 6x6 among them.
bool GlWindow::SupportsAstc6x6() const {
    return SDL_GL_ExtensionSupported("GL_KHR_texture_compression_astc_ldr") == SDL_TRUE ||
           SDL_GL_ExtensionSupported("GL_OES_texture_compression_astc") == SDL_TRUE;
}

void GlWindow::SetIcon(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"),
                                                                        SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(_window.get(), icon.get());
}

} // namespace vg
