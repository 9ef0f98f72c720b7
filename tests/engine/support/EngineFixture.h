#pragma once

#include "engine/host/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Node.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <gtest/gtest.h>

namespace vg {

/// A running engine with no window. Add services to `scope`, build nodes, and run frames. An error that is still in
/// `log.errors` at the end fails the test.
class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    template <class T> T& Get() { return scope.Get<T>(); }
    /// The root of the persistent scene.
    Node& Root();
    /// Builds a prefab given as text, under the root unless a parent is named.
    Node& Build(std::string_view xml) { return Build(xml, Root()); }
    Node& Build(std::string_view xml, Node& parent);
    /// Adds or stands in for a file such as "art/test/dot.svg".
    void AddAsset(const std::string& name, std::string_view contents);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Presses and releases at a point of the screen, and runs the frames that this takes.
    void TapAt(Vec2 position);
    void SaveScreenshot(const std::string& path);

    LogCapture log;
    HeadlessHost host;
    Engine engine{host};
    Scope& scope = engine.Root();

private:
    TempFolder _assets;
    int _prefabCount = 0;
};

} // namespace vg
