#pragma once

#include "base/time/ManualClock.h"
#include "engine/host/Host.h"

#include <memory>
#include <vector>

namespace vg {

class GlWindow;

/// Runs the game with no window on virtual time, as fast as it can and the same way every time. OpenGL is only started
/// when a screenshot is asked for.
class HeadlessHost final : public Host {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    explicit HeadlessHost(std::uint64_t seed = 1, ManualClock clock = ManualClock());
    ~HeadlessHost() override;

    float BeginFrame() override;
    bool IsWatched() const override { return false; }
    void EndFrame() override;

    GraphicsDevice& Graphics() override;
    ManualClock& Clock() override { return _clock; }
    /// Each engine gets another, or a restarted game would hand out the GUIDs that are already in its saves.
    std::optional<std::uint64_t> NextSeed() override;

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(std::string_view text) override { _clipboard = text; }
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }
    std::vector<std::string> PreferredLanguages() const override { return preferredLanguages; }
    int ScreenDpi() const override { return screenDpi; }
    bool SupportsAstc6x6() const override { return supportsAstc6x6; }

    /// None unless set: what the machine that runs it is set to must not change a run.
    std::vector<std::string> preferredLanguages;
    /// As a device that tells neither, unless set.
    int screenDpi = 0;
    bool supportsAstc6x6 = false;
    /// False for a device with no program to write mail with: mail links then don't open.
    bool writesMail = true;
    /// False for a device with no browser: pages are handed on, and a frame later found not opened.
    bool opensPages = true;

private:
    bool Launch(const std::string& url) override;

    std::uint64_t _seed;
    ManualClock _clock;
    std::string _clipboard;
    std::vector<std::string> _openedLinks;
    std::vector<std::string> _unopened;
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<GraphicsDevice> _graphics;
};

} // namespace vg
