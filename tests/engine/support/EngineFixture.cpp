/*
 * Gives tests a headless engine whose assets are overlaid by a temporary folder, so that a prefab
 * can be written as text and instantiated at once.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/render/Bitmap.h"
#include "engine/scene/Stage.h"

namespace vg {

EngineFixture::EngineFixture() { host.assets.AddOverlay(_assets.Path()); }

// The members still exist while this body runs, so the log can be read here and its errors
// reported to the test.
EngineFixture::~EngineFixture() {
    for (const std::string& error : log.errors) ADD_FAILURE() << "Logged: " << error;
}

Node& EngineFixture::Root() { return Get<Stage>().PersistentScene().Root(); }

Node& EngineFixture::Build(std::string_view xml, Node& parent) {
    // Counting up gives each build its own name, so no prefab replaces an earlier one: the first
    // is `prefabs/inline/1.xml`.
    const std::string name = "inline/" + std::to_string(++_prefabCount);
    AddAsset("prefabs/" + name + ".xml", xml);
    return parent.Instantiate(name);
}

void EngineFixture::AddAsset(const std::string& name, std::string_view contents) { _assets.Write(name, contents); }

void EngineFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.RunFrame();
}

void EngineFixture::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / HeadlessHost::FrameSeconds)); }

void EngineFixture::TapAt(Vec2 position) {
    host.input.FeedPointerMove(position);
    host.input.FeedPointerButton(true);
    host.input.FeedPointerButton(false);
    RunFrames(2);
}

void EngineFixture::SaveScreenshot(const std::string& path) { engine.Screenshot().SavePng(path); }

} // namespace vg
