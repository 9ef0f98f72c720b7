#include "engine/host/WindowHost.h"

#include "engine/host/DeviceLanguages.h"

#include <SDL.h>
#include <fmt/format.h>

#if defined(__linux__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view IconFile = "art/menu/window_icon.svg";

constexpr double FrameSeconds = 1.0 / 60;
/// After a stall the game slows down, where catching up would have the hero hit by what he never saw.
constexpr double MaxFrameSeconds = 0.1;

/// By place on the keyboard, so that WASD is the same shape in every layout.
constexpr std::pair<SDL_Scancode, Key> KeyPlaces[]{
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_F12, Key::F12},
};

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    const bool releasedOrChorded = event.type == SDL_KEYUP || (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (event.keysym.sym == SDLK_v && releasedOrChorded) return Key::Paste;
    for (const auto& [place, key] : KeyPlaces)
        if (place == event.keysym.scancode) return key;
    return std::nullopt;
}

} // namespace

WindowHost::WindowHost(const std::string& title) : _window(title, GlWindow::Kind::OnScreen) {
    _window.SetIcon(assets.Read(IconFile));
    screen.Resize(_window.Pixels());
}

float WindowHost::BeginFrame() {
    screen.Resize(_window.Pixels());
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);

    const double now = _clock.MonotonicSeconds();
    const double elapsed = std::min(now - std::exchange(_frameStart, now), MaxFrameSeconds);
    // A minimised game stands still, as a phone's does in the background, and so no battle goes on unseen.
    return _minimized ? 0.f : static_cast<float>(elapsed);
}

void WindowHost::EndFrame() {
    if (IsWatched()) _window.Swap();
    CheckOpenings();

    // Waiting for the display paces nothing when it is faster than 60 Hz, or the window is hidden.
    const double now = _clock.MonotonicSeconds();
    _frameDue = std::max(_frameDue + FrameSeconds, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_frameDue - now));
}

std::string WindowHost::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

std::vector<std::string> WindowHost::PreferredLanguages() const {
    std::vector<std::string> languages;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        languages.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                            : std::string(locale->language));
    for (std::string& language : LanguagesOfEnvironment([](const char* name) { return std::getenv(name); }))
        languages.push_back(std::move(language));
    return languages;
}

bool WindowHost::Launch(const std::string& url) {
#if defined(__linux__)
    // The system's opener says only by its exit whether it found a program for the link, so it is watched.
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, "xdg-open", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return false;
    _openings.push_back({process, url});
    return true;
#else
    return SDL_OpenURL(url.c_str()) == 0;
#endif
}

void WindowHost::CheckOpenings() {
#if defined(__linux__)
    // An opener that hands the link to a browser that it keeps waiting for never says, and nothing is reported.
    std::erase_if(_openings, [this](const Opening& opening) {
        int status = 0;
        const pid_t done = waitpid(opening.process, &status, WNOHANG);
        if (done == 0) return false;
        if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) OnLinkNotOpened.Emit(opening.url);
        return true;
    });
#endif
}

void WindowHost::Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Quit(); break;
    case SDL_WINDOWEVENT: DispatchWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: FeedPointer(event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        FeedPointer(event.button.x, event.button.y);
        input.FeedPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key)) input.FeedKey(*key, event.type == SDL_KEYDOWN);
        break;
    default: break;
    }
}

void WindowHost::DispatchWindowEvent(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocusChanged.Emit(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: OnFocusChanged.Emit(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
    default: break;
    }
}

void WindowHost::FeedPointer(int x, int y) {
    const PixelSize size = _window.Size();
    if (size.IsEmpty()) return;
    const float pixelsPerPoint = float(screen.WindowPixels().width) / float(size.width);
    input.FeedPointerMove(screen.WindowToScreen(Vec2(x, y) * pixelsPerPoint));
}

void WindowHost::SetMinimized(bool minimized) {
    if (std::exchange(_minimized, minimized) != minimized) OnMinimizedChanged.Emit(minimized);
}

} // namespace vg
