#pragma once

#include "app/App.h"
#include "base/container/Scope.h"
#include "engine/host/HeadlessHost.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace vg {

/// The whole game, headless on virtual time in an empty data folder, with the fakes of PlatformFakes.h as its outside
/// services. An error in the log fails the test; one that expects errors clears `log.errors`.
class AppFixture : public testing::Test {
protected:
    using Customize = std::function<void(Scope&)>;

    ~AppFixture() override;

    /// Builds the app, in place of any that runs. `customize` may add or replace services.
    void Launch(Customize customize = {});
    /// The same, and runs it until the boot sequence has ended.
    void Boot(Customize customize = {});

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when that much game time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    template <class T> T& Get() { return app->Root().Get<T>(); }

    LogCapture log;
    TempFolder dataFolder;
    /// Its clock and its asset overlays may be set before the launch.
    HeadlessHost host;
    std::optional<App> app;
};

} // namespace vg
