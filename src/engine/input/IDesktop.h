#pragma once

#include "base/signals/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The world outside the game's viewport: the clipboard, the browser, the device's languages, screen and graphics, and
/// what happens to the window.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    /// Opens an https or mailto link, or one of the game's own pages. Anything else is refused.
    virtual bool OpenLink(std::string_view url) = 0;
    /// Lets `OpenLink` open the pages below `folder` as well, which the game writes itself.
    virtual void TrustPages(std::string folder) = 0;
    /// Ends the program after this frame.
    virtual void Quit() = 0;
    /// The languages that the device's owner reads, best first, as the device writes them ("de-DE", "zh_TW.UTF-8");
    /// empty when it names none.
    virtual std::vector<std::string> PreferredLanguages() const = 0;
    /// The screen's dots per inch, truncated; 0 where the device doesn't tell.
    virtual int ScreenDpi() const = 0;
    /// Whether the graphics driver takes textures compressed as ASTC in blocks of 6x6.
    virtual bool SupportsAstc6x6() const = 0;

    /// A link that `OpenLink` handed on and that nothing on the device opened after all, such as a page on a machine
    /// with no browser. It comes a moment later, when the device has said so.
    Signal<std::string> OnLinkNotOpened;
    Signal<bool> OnFocusChanged;
    Signal<bool> OnMinimizedChanged;
    /// Raised once, while everything is still alive.
    Signal<> OnQuitting;
};

} // namespace vg
