/*
 * Runs the app frame by frame on the headless host, turning waits in seconds into frame counts and
 * logged errors into test failures.
 */
#include "tests/app/support/AppFixture.h"

#include "base/math/Math.h"
#include "tests/platform/support/PlatformFakes.h"

namespace vg {
namespace {

int FramesIn(float seconds) { return RoundToInt(seconds / HeadlessHost::FrameSeconds); }

} // namespace

AppFixture::~AppFixture() {
    // Ends the app first, so that errors logged while it shuts down are reported below too.
    app.reset();
    for (const std::string& error : log.errors) ADD_FAILURE() << "Logged: " << error;
}

void AppFixture::Launch(Customize customize) {
    const auto withFakes = [customize](Scope& scope) {
        InstallPlatformFakes(scope);
        // Comes after the fakes so that it can replace them; calling an empty function would
        // throw.
        if (customize) customize(scope);
    };
    app.emplace(host, AppOptions{.dataFolder = dataFolder.Path(), .customize = withFakes});
}

void AppFixture::Boot(Customize customize) {
    Launch(std::move(customize));
    EXPECT_TRUE(RunUntil([this] { return app->IsReady(); })) << "The boot sequence hangs";
}

void AppFixture::RunFrames(int count) {
    for (; count > 0; --count) app->RunFrame();
}

void AppFixture::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool AppFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    // A condition that already holds runs no frame; the check after the loop catches what the last
    // frame changed.
    for (int frames = FramesIn(seconds); frames > 0 && !condition(); --frames) app->RunFrame();
    return condition();
}

} // namespace vg
