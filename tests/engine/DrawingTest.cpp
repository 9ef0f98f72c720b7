/*
 * Builds small scenes from XML, draws them and checks single pixels, quad counts or whole vertex
 * lists; further tests drive the atlas, the fonts, the typesetter and the host directly. A
 * DrawQueue gathers a tree's drawables into a DrawList, which takes its pictures from an Atlas,
 * and screenshots are read through the fixture's camera. Much of the state outlives a step: the
 * atlas keeps pictures between frames, a queue keeps what it collected, and destroyed nodes are
 * freed as frames run. The order of drawing, changing and running frames is therefore part of what
 * is tested.
 */
#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/Workers.h"
#include "base/text/PercentEncoding.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/render/IOverlay.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"
#include "engine/world/DrawQueue.h"
#include "engine/world/DrawnTree.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Renderer.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/base/support/TempFolder.h"
#include "tests/engine/support/EngineFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <future>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Pixels are mostly compared with these to the exact value, so the scenes use pure, opaque
// colours. Black is what a place shows where nothing was drawn.
constexpr Bitmap::Pixel Red{255, 0, 0, 255};
constexpr Bitmap::Pixel Green{0, 255, 0, 255};
constexpr Bitmap::Pixel Blue{0, 0, 255, 255};
constexpr Bitmap::Pixel Black{0, 0, 0, 255};

/// What a frame drew, as far as its looks go: the corners with their colours and modes, and where the clips are.
auto Drawn(const DrawData& data) {
    std::vector<std::tuple<float, float, float, float, DrawVertex::Rgba, ShaderMode, std::uint8_t>> corners;
    for (const DrawVertex& vertex : data.vertices)
        corners.emplace_back(vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.color, vertex.mode,
                             vertex.additive);
    std::vector<std::tuple<Rect, std::uint32_t>> batches;
    for (const DrawBatch& batch : data.batches) batches.emplace_back(batch.clip, batch.quadCount);
    // Tuples of plain values compare with a single ==, and hold copies, so a result stays valid
    // after the list that it came from begins anew.
    return std::tuple(corners, batches);
}

class Drawing : public EngineFixture {
protected:
    Drawing() {
        // With a camera half-height of 8, 160 pixels make ten to the unit, and the view reaches
        // 4.5 units to either side. The camera is a member with an initialiser, so it exists
        // before this line runs.
        host.screen.Resize({90, 160});
        // Red in the upper left quarter and blue elsewhere, so that a flip or a turn shows. Its
        // 200 units of SVG are drawn 2 world units wide.
        AddAsset("art/test/flag.svg", R"(<svg viewBox="0 0 200 200">
            <rect width="200" height="200" fill="#00f"/><rect width="100" height="100" fill="#f00"/></svg>)");
    }

    Bitmap::Pixel PixelAt(Vec2 world) {
        const Bitmap picture = engine.Screenshot();
        // The viewport counts upwards and the picture's rows downwards. World (0, 0) is (0.5, 0.5)
        // in the viewport, thus column 45 and row 160 - 1 - 80 = 79. The place must lie inside the
        // view: a viewport x of 1 would give column 90, one past the last.
        const Vec2 place = camera.WorldToViewport(world) * Vec2(picture.size.width, picture.size.height);
        return picture.At(FloorToInt(place.x), picture.size.height - 1 - FloorToInt(place.y));
    }

    Camera& camera = Build(R"(<camera half-height="8"/>)").Get<Camera>();
};

TEST_F(Drawing, SpritesLandWhereTheirModeSays) {
    struct Case {
        std::string attributes;
        Vec2 place;
        Bitmap::Pixel expected;
    };
    // The expected colours follow from the red quarter. Turned by 90 degrees, counterclockwise, it
    // moves from upper left to lower left. The 8 by 8 tiling repeats the flag every 2 units, so
    // (2.5, 3.5) is the upper left of the tile from 2 to 4. The two places of the arc band lie
    // equally far from the middle, about 12 and 78 degrees from straight up, and a band of 90
    // degrees holds the first alone.
    const Case cases[]{
        {"", {-0.5f, 0.5f}, Red},
        {"", {-0.5f, -0.5f}, Blue},
        {"", {1.2f, 0}, Black},
        {R"(flip-x="true")", {0.5f, 0.5f}, Red},
        {R"(rotation="90")", {-0.5f, -0.5f}, Red},
        {R"(fill="0.5")", {0.5f, 0}, Black},
        {R"(mode="radial" fill="0.25")", {-0.5f, 0.5f}, Red},
        {R"(mode="radial" fill="0.25")", {-0.5f, -0.5f}, Black},
        {R"(mode="tiled" size="8 8")", {2.5f, 3.5f}, Red},
        {R"(effect="flash" effect-color="#0f0")", {0, 0}, Green},
        {R"(effect="arc-band" effect-amount="90")", {-0.15f, 0.7f}, Red},
        {R"(effect="arc-band" effect-amount="90")", {-0.7f, 0.15f}, Black},
    };
    for (const auto& [attributes, place, expected] : cases) {
        Node& node = Build(R"(<sprite src="test/flag" )" + attributes + "/>");
        EXPECT_EQ(PixelAt(place), expected) << attributes;
        // The next case needs an empty view, or this sprite would show where black is expected.
        node.Destroy();
    }
}

// Every shape reaches the device as quads: a triangle of a mesh keeps its own corners and colours, its fourth corner
// adds nothing, and one that names a corner the mesh lacks is left out.
TEST_F(Drawing, MeshTrianglesDrawAsTheyAreAndNoFurther) {
    auto& mesh = Build("<mesh/>").Get<MeshRenderer>();
    const MeshVertex corners[]{{.position = {-2, -2}, .color = {1, 0, 0, 1}},
                               {.position = {2, -2}, .color = {1, 0, 0, 1}},
                               {.position = {-2, 2}, .color = {1, 0, 0, 1}},
                               {.position = {2, 2}, .color = {0, 0, 1, 1}}};
    // The second triangle names corner 9 of a mesh with four, so it must vanish as a whole.
    const std::uint16_t indices[]{0, 1, 2, 1, 3, 9};
    mesh.SetMesh(corners, indices);
    EXPECT_EQ(PixelAt({-1, -1}), Red);
    EXPECT_EQ(PixelAt({1.5f, 1.5f}), Black);
    // One triangle is left, sent as a quad: four vertices.
    EXPECT_EQ(Get<Renderer>().ComposeScreen().vertices.size(), 4u);

    const std::uint16_t both[]{0, 1, 2, 1, 3, 2};
    mesh.SetMesh(corners, both);
    // This close to the blue corner at (2, 2) the blend is about 95 percent blue, near 242, with
    // red near 13. The bounds below leave room for the pixel's centre lying a little off.
    const Bitmap::Pixel nearBlue = PixelAt({1.9f, 1.9f});
    EXPECT_GT(nearBlue[2], 200);
    EXPECT_LT(nearBlue[0], 40);
    EXPECT_EQ(PixelAt({-1, -1}), Red);
}

TEST_F(Drawing, GroupsSortAsOnePieceAndLayersLiftOutOfThem) {
    Node& scene = Build(R"(<node>
        <node name="front" y="-0.5" draw-layer="Actor">
            <sprite size="2 2" tint="#f00"/>
            <sprite size="6 6" tint="#0f0" draw-layer="Shadow"/>
        </node>
        <node draw-layer="Actor"><sprite size="2 2" tint="#00f" draw-order="99"/><sprite size="2 2"/></node>
    </node>)");
    // The lower of the two groups, at -0.5, is drawn in front. The blue sprite's order of 99
    // counts within its own group and doesn't lift it over the red one.
    EXPECT_EQ(PixelAt({0, 0}), Red);
    // Above the red sprite, whose top is at 0.5, the other group shows, and in it blue lies over
    // the untinted sprite.
    EXPECT_EQ(PixelAt({0, 0.8f}), Blue);
    // The green sprite is large enough to cover both groups, but its own layer takes it out of its
    // group and beneath them.
    EXPECT_EQ(PixelAt({2, 0}), Green);

    // Now higher than the group at 0, the same node goes behind it.
    scene.Find("front").SetPosition({0, 0.5f});
    EXPECT_EQ(PixelAt({0, 0}), Blue);
}

TEST_F(Drawing, MasksCutTheirDescendants) {
    Build(R"(<node size="2 2" draw-mask="true"><sprite size="6 6" tint="#f00"/></node>)");
    // The mask is 2 wide and ends at 1, so the two places lie just on either side of its edge.
    EXPECT_EQ(PixelAt({0.8f, 0}), Red);
    EXPECT_EQ(PixelAt({1.2f, 0}), Black);
}

TEST_F(Drawing, AFilmedTreeShowsOnlyInItsTexture) {
    struct Monitor final : IOverlay {
        // Must be set before the first picture is taken, since drawing reads through it.
        const Camera* source = nullptr;
        void Draw(DrawList& list) override { list.DrawTexture(*source->Texture(), {{0, 0}, {720, 720}}); }
    };
    scope.Add<Monitor>().As<IOverlay>();
    // The camera sees 2 units in height, just the size of the flag, so the flag fills the texture
    // from edge to edge.
    Node& stage = Build(R"(<node><camera half-height="1" texture="720 720"/><sprite src="test/flag"/></node>)");
    Get<Monitor>().source = &stage.GetInChildren<Camera>();

    // The flag lies here in the world too and would show blue if the main camera drew it. The
    // overlay, 720 of the canvas's 1440 units wide, ends left of this place.
    EXPECT_EQ(PixelAt({0.5f, 0.5f}), Black);
    // Canvas coordinates count upwards, so (180, 540) is the middle of the texture's upper left
    // quarter and (180, 180) that of the lower left.
    EXPECT_EQ(PixelAt(camera.ScreenToWorld({180, 540})), Red);
    EXPECT_EQ(PixelAt(camera.ScreenToWorld({180, 180})), Blue);
}

// A view that holds its picture goes on showing what its camera last drew once the camera stops; another shows
// nothing.
TEST_F(Drawing, AStoppedCamerasPictureStaysInAViewThatHoldsIt) {
    Node& stage = Build(R"(<node><camera half-height="1" texture="720 720"/><sprite src="test/flag"/></node>)");
    CameraView& view = Build(R"(<canvas><camera-view name="view" anchor="fill"/></canvas>)").Find<CameraView>("view");
    view.SetCamera(&stage.GetInChildren<Camera>());
    const Vec2 redQuarter = camera.ViewportToWorld({0.25f, 0.75f});
    for (const bool hold : {true, false}) {
        SCOPED_TRACE(hold ? "held" : "not held");
        view.HoldLastPicture(hold);
        // Both rounds begin with the camera running and a picture in the view, so what follows
        // shows the effect of the setting and not what the round before left.
        stage.SetActive(true);
        ASSERT_EQ(PixelAt(redQuarter), Red);
        stage.SetActive(false);
        // Several frames, because a picture that outlasts its camera by a frame or two isn't held.
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(PixelAt(redQuarter), hold ? Red : Black) << frame;
    }
}

TEST_F(Drawing, PicturesSurviveTheAtlasGrowingAndStartingOver) {
    Build(R"(<sprite src="test/flag" draw-order="1"/>)");
    // Adds two pictures more than the atlas may have pages, so that it has to run out of room on
    // the way.
    for (int index = 0; index <= Atlas::MaxPages + 1; ++index) {
        const std::string name = "test/huge" + std::to_string(index);
        AddAsset("art/" + name + ".svg",
                 R"(<svg viewBox="0 0 1100 1100"><rect width="1100" height="1100" fill="#0f0"/></svg>)");
        // 1100 units of SVG are 11 world units; at scale 10, and ten pixels to the unit, the
        // picture is wanted 1100 pixels wide.
        Node& huge = Build(R"(<sprite scale="10" src=")" + name + R"("/>)");
        // The flag was put in the atlas first and lies on top by its order. Were it read from a
        // place since given to another picture, its red would be gone.
        EXPECT_EQ(PixelAt({-0.5f, 0.5f}), Red);
        EXPECT_EQ(PixelAt({0, 4}), Green);
        huge.Destroy();
    }
}

TEST_F(Drawing, PicturesComeBackAfterTheAtlasStartsOverForAScene) {
    Build(R"(<sprite src="test/flag" draw-order="1"/>)");
    EXPECT_EQ(PixelAt({-0.5f, 0.5f}), Red);
    // The atlas starts over as the scene comes, and again as it goes.
    Scope& child = scope.CreateChild();
    Scene& other = Get<Stage>().CreateScene("other", child);
    Build(R"(<sprite size="1 1" tint="#0f0" x="3"/>)", other.Root());
    EXPECT_EQ(PixelAt({3, 0}), Green);
    EXPECT_EQ(PixelAt({-0.5f, 0.5f}), Red);
    // The scene is unloaded before the scope that it was made with ends; the frames after that let
    // both go before the next screenshot.
    other.Unload();
    child.End();
    RunFrames(2);
    EXPECT_EQ(PixelAt({-0.5f, 0.5f}), Red);
    EXPECT_EQ(PixelAt({0.5f, -0.5f}), Blue);
    EXPECT_EQ(PixelAt({3, 0}), Black);
}

// A new scene draws into the pages that the one before filled, and what it adds there is kept when it needs more.
TEST_F(Drawing, PicturesSurviveTheAtlasGrowingPastThePagesOfTheSceneBefore) {
    const auto addHuge = [&](int index, Node& parent) -> Node& {
        const std::string name = "test/huge" + std::to_string(index);
        AddAsset("art/" + name + ".svg",
                 R"(<svg viewBox="0 0 1100 1100"><rect width="1100" height="1100" fill="#0f0"/></svg>)");
        return Build(R"(<sprite scale="10" src=")" + name + R"("/>)", parent);
    };
    Build(R"(<sprite src="test/flag" draw-order="1"/>)");
    // Fills pages during the first scene, so that the second finds them in use.
    addHuge(0, Root()).Destroy();
    EXPECT_EQ(PixelAt({-0.5f, 0.5f}), Red);

    Scope& child = scope.CreateChild();
    Scene& other = Get<Stage>().CreateScene("other", child);
    Build(R"(<sprite size="1 1" tint="#00f" x="3" draw-order="1"/>)", other.Root());
    // Within one scene the atlas must find room three times more. The blue square and the flag
    // were placed before that, and both are checked after each picture.
    for (int index = 1; index <= 3; ++index) {
        Node& huge = addHuge(index, other.Root());
        EXPECT_EQ(PixelAt({0, 4}), Green) << index;
        EXPECT_EQ(PixelAt({3, 0}), Blue) << index;
        EXPECT_EQ(PixelAt({-0.5f, 0.5f}), Red) << index;
        huge.Destroy();
    }
    other.Unload();
    child.End();
}

TEST(Atlas, ALargePictureIsRasterisedOffTheFrameWhileASmallerOneStandsIn) {
    Scheduler scheduler;
    Atlas atlas(&scheduler);
    const auto square = [](int index, int side) {
        return Sprite{.name = "test/square",
                      .size = {float(side), float(side)},
                      .source =
                          fmt::format(R"(<svg viewBox="0 0 {0} {0}"><rect width="{0}" height="{0}"/></svg>)", side),
                      .index = index};
    };
    const auto pixelsWide = [](const AtlasRegion& region) {
        // Texture coordinates run from 0 to 1 over a page, so their width times the page size is
        // the width of the raster in pixels, whatever size the picture is drawn at.
        return RoundToInt(std::fabs(region.uv.max.x - region.uv.min.x) * Atlas::PageSize);
    };
    const Sprite large = square(0, 200);
    EXPECT_EQ(pixelsWide(atlas.RegionOf(large, 1)), 200);
    // At scale 2 the picture is wanted 400 pixels wide. The raster of 200 stands in until the
    // larger one is done, and asking twice must not add an upload.
    EXPECT_EQ(pixelsWide(atlas.RegionOf(large, 2)), 200);
    EXPECT_EQ(pixelsWide(atlas.RegionOf(large, 2)), 200);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);
    scheduler.Step();
    EXPECT_EQ(pixelsWide(atlas.RegionOf(large, 2)), 400);
    EXPECT_EQ(pixelsWide(atlas.RegionOf(large, 2)), 400);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);

    // Seen for the first time, a large picture is drawn from a small one meanwhile.
    const Sprite first = square(1, 400);
    // No raster of this picture exists to stand in, so one a quarter as wide is made on the spot.
    EXPECT_EQ(pixelsWide(atlas.RegionOf(first, 1)), 100);
    scheduler.Step();
    EXPECT_EQ(pixelsWide(atlas.RegionOf(first, 1)), 400);

    // A small picture is quicker to rasterise at once, and a screenshot waits for every picture.
    const Sprite small = square(2, 20);
    EXPECT_EQ(pixelsWide(atlas.RegionOf(small, 1)), 20);
    EXPECT_EQ(pixelsWide(atlas.RegionOf(small, 2)), 40);
    atlas.AllowStandIns(false);
    EXPECT_EQ(pixelsWide(atlas.RegionOf(large, 4)), 800);
}

TEST(Atlas, LargePicturesAreRasterisedOneAtATimeAndOutliveTheAtlasStartingOver) {
    Scheduler scheduler;
    Atlas atlas(&scheduler);
    const auto square = [](int index) {
        // The sprites made here are alike but for their index, so the atlas has to tell them apart
        // by more than name or source.
        return Sprite{.name = "test/square",
                      .size = {400, 400},
                      .source = R"(<svg viewBox="0 0 400 400"><rect width="400" height="400"/></svg>)",
                      .index = index};
    };
    const auto pixelsWide = [&](const Sprite& sprite) {
        const AtlasRegion region = atlas.RegionOf(sprite, 1);
        return RoundToInt(std::fabs(region.uv.max.x - region.uv.min.x) * Atlas::PageSize);
    };
    // Each frame asks for every picture that it draws.
    const auto frame = [&](std::initializer_list<const Sprite*> sprites) {
        std::vector<int> widths;
        // The widths are taken before the scheduler steps, so what a frame's work achieves shows
        // in the next frame's result.
        for (const Sprite* sprite : sprites) widths.push_back(pixelsWide(*sprite));
        atlas.ForgetUnwantedPictures();
        scheduler.Step();
        return widths;
    };
    const Sprite first = square(0);
    const Sprite second = square(1);
    EXPECT_THAT(frame({&first, &second}), ElementsAre(100, 100));
    EXPECT_THAT(frame({&first, &second}), ElementsAre(400, 100));
    EXPECT_THAT(frame({&first, &second}), ElementsAre(400, 400));

    // The new pages take the picture that was being rasterised for the old ones, if their first frame asks for it.
    const Sprite third = square(2);
    const Sprite fourth = square(3);
    EXPECT_EQ(pixelsWide(third), 100);
    scheduler.Step();
    atlas.StartOver();
    EXPECT_THAT(frame({&third}), ElementsAre(400));
    EXPECT_EQ(pixelsWide(fourth), 100);
    scheduler.Step();
    atlas.StartOver();
    EXPECT_THAT(frame({&third}), ElementsAre(100));
    EXPECT_THAT(frame({&fourth}), ElementsAre(100));
    EXPECT_THAT(frame({&fourth}), ElementsAre(400));
}

TEST_F(Drawing, APictureSeenOnlyInPassingIsStretchedPastItsSharpest) {
    AddAsset("art/test/passing.svg", R"(<svg viewBox="0 0 100 100" data-sharpest="1"><rect width="100"/></svg>)");
    const Sprite& passing = *Get<SpriteLibrary>().Get("test/passing");
    // Made without a scheduler, the atlas has nothing to hand work to, so one request is enough to
    // learn the final width.
    Atlas atlas;
    const auto pixelsWide = [&](float scale) {
        const AtlasRegion region = atlas.RegionOf(passing, scale);
        return RoundToInt((region.uv.max.x - region.uv.min.x) * Atlas::PageSize);
    };
    // The picture declares 1 as its sharpest scale: 4 is cut to 1 and gives 100 pixels, while 0.5
    // lies below the limit and is taken as it is.
    EXPECT_EQ(pixelsWide(4), 100);
    EXPECT_EQ(pixelsWide(0.5f), 50);
}

TEST(Atlas, ShortPicturesFillWhatTallShelvesLeaveBeforeAnotherPageOpens) {
    Atlas atlas;
    const auto rectangle = [](int index, int width, int height) {
        return Sprite{.name = "test/rectangle",
                      .size = {float(width), float(height)},
                      .source = fmt::format(R"(<svg viewBox="0 0 {} {}"><rect width="100%" height="100%"/></svg>)",
                                            width, height),
                      .index = index};
    };
    // Two shelves that take nearly the whole height of the page, each with one narrow picture.
    atlas.RegionOf(rectangle(0, 40, 1000), 1);
    // Taller than the first by 30 pixels, it can't stand on that shelf and takes one of its own.
    atlas.RegionOf(rectangle(1, 40, 1030), 1);
    // Each of what is left takes nineteen squares, bordered.
    for (int index = 2; index < 2 + 2 * 19; ++index) EXPECT_EQ(atlas.RegionOf(rectangle(index, 100, 100), 1).page, 0);
    EXPECT_EQ(atlas.PageCount(), 1);
    // Squares 2 to 39 are twice nineteen and use up both shelves. The next one is the first to
    // need the page after page 0.
    EXPECT_EQ(atlas.RegionOf(rectangle(40, 100, 100), 1).page, 1);
}

TEST_F(Drawing, WhatReachesIntoTheViewFromOutsideIsStillDrawn) {
    struct Case {
        std::string tree;
        Vec2 place;
        Bitmap::Pixel expected;
    };
    // The view reaches 4.5 units to each side.
    const Case cases[]{
        {R"(<sprite src="test/flag" x="5"/>)", {4.3f, 0.5f}, Red},
        {R"(<sprite src="test/flag" x="5"/>)", {4.3f, -0.5f}, Blue},
        {R"(<node rotation="90" scale="2"><sprite src="test/flag" y="-2.9"/></node>)", {4.2f, -0.5f}, Red},
        {R"(<node rotation="90" scale="2"><sprite src="test/flag" y="-2.9"/></node>)", {4.2f, 0.5f}, Blue},
        {R"(<sprite size="100 100" x="-52" tint="#0f0"/>)", {-3, 0}, Green},
        {R"(<sprite src="test/flag" mode="tiled" size="40 40" y="20"/>)", {0.5f, 0.5f}, Blue},
    };
    // The places lie just inside the edge at 4.5. At x 5 the flag spans 4 to 6. Under the turned
    // and doubled node, an offset of -2.9 down becomes 5.8 to the right, and the flag spans 3.8 to
    // 7.8 with its red quarter at the lower left. The sprite of 100 units ends at -2, and the
    // tiled one has its bottom edge at 0.
    for (const auto& [tree, place, expected] : cases) {
        Node& node = Build(tree);
        EXPECT_EQ(PixelAt(place), expected) << tree;
        node.Destroy();
        // Lets the destroyed node be freed before the next tree is built.
        RunFrames();
    }
}

TEST_F(Drawing, APictureThatGrowsIntoViewIsDrawnAtOnce) {
    AddAsset("art/test/wide.svg", R"(<svg viewBox="0 0 1400 100"><rect width="1400" height="100" fill="#0f0"/></svg>)");
    // Out of view, on a layer of its own, so that the camera measures it once and then skips it.
    Node& piece = Build(R"(<node x="6" draw-layer="Actor"><sprite name="picture" src="test/flag"/></node>)");
    // The flag spans 5 to 7, beyond the edge at 4.5. The second look is the one that relies on the
    // measurement made by the first.
    EXPECT_EQ(PixelAt({4, 0}), Black);
    EXPECT_EQ(PixelAt({4, 0}), Black);
    // The new picture is 14 units wide and spans -1 to 13. The node itself hasn't moved, so the
    // change of picture alone has to make the camera measure the piece again.
    piece.Find<SpriteRenderer>("picture").SetSprite("test/wide");
    EXPECT_EQ(PixelAt({4, 0}), Green);
}

TEST_F(Drawing, ACrowdOfMixedLooksIsOneDrawCallAndOnlyWhatIsInSight) {
    for (const std::string look :
         {R"(<sprite src="test/flag" effect="gold" draw-layer="Actor"/>)",
          R"(<sprite src="icons/gem" additive="true" draw-layer="Bullet"/>)", R"(<text text="7"/>)"}) {
        const Node& original = Build(look);
        // Odd copies go far out of view, even ones stay with the original at 0. That leaves 499
        // copies and the original in sight, 500 of each look.
        for (int copy = 1; copy < 1000; ++copy) original.Clone(Root()).SetPosition({copy % 2 * 100, 0});
    }
    const DrawData& data = Get<Renderer>().ComposeScreen();
    EXPECT_EQ(data.batches.size(), 1u);
    // Three looks with 500 quads in view each. The icon, the sprite and the one-digit text share a
    // draw call despite their effects, blending and layers.
    EXPECT_EQ(data.vertices.size(), 1500u * 4);
}

TEST_F(Drawing, OnlyWhatOverlapsTheTargetAndItsClipsAddsQuads) {
    struct Case {
        std::string tree;
        std::size_t quads;
    };
    // The view reaches 4.5 units to each side. The camera culls against a view a little wider, lest rounding lose
    // what touches its edge, and leaves what lies wholly in view uncut shape by shape.
    const Case cases[]{
        {R"(<sprite src="test/flag"/>)", 1},
        {R"(<sprite src="test/flag" x="4.5"/>)", 1},
        {R"(<sprite src="test/flag" size="0.005 0.005" x="-4.505"/>)", 0},
        {R"(<node draw-layer="Actor"><sprite src="test/flag" size="0.005 0.005" x="-4.505"/></node>)", 0},
        {R"(<node draw-layer="Actor"><sprite src="test/flag" x="1"/><sprite src="test/flag" x="-1"/></node>)", 2},
        {R"(<node size="1 1" x="-2" draw-mask="true"><sprite src="test/flag" size="0.5 0.5" x="2"/></node>)", 0},
    };
    // The tiny sprite at -4.505 ends at -4.5025, a hair outside the view: near enough to pass the
    // wider cull, so the cut by shape has to drop it, in a group or not. The masked sprite lies at
    // -2 + 2 = 0, in view but outside a mask that ends at -1.5.
    for (const auto& [tree, quads] : cases) {
        Node& node = Build(tree);
        // Once as a piece is first measured, and again as it is known.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_EQ(Get<Renderer>().ComposeScreen().vertices.size(), 4 * quads) << tree;
        node.Destroy();
        RunFrames();
    }
}

TEST_F(Drawing, KeptListsDrawAsAFreshWalkAfterEveryChange) {
    // Groups with and without layers, a mask, faded parts and a pool, each changed in turn while the frame stands
    // still; the kept list must draw what a walk over the whole tree draws. Pieces out of view are skipped on what they
    // reached when last measured, so some changes are made to pieces that lie out of view.
    AddAsset("art/test/wide.svg", R"(<svg viewBox="0 0 1400 100"><rect width="1400" height="100" fill="#0f0"/></svg>)");
    Node& tree = Build(R"(<node>
        <node name="far" x="7" draw-layer="Actor"><node name="farPart"><sprite name="farSprite" src="test/flag"/></node></node>
        <node name="left" size="6 6" draw-mask="true" draw-layer="Actor">
            <sprite name="a" size="1 1" tint="#f00" y="1" draw-layer="Actor"/>
            <node name="b" draw-order="2"><sprite size="2 1" tint="#0f0"/><sprite name="b2" size="1 2" tint="#00f"/></node>
            <sprite name="c" size="1 1" tint="#ff0" alpha="0.5"/>
        </node>
        <node name="right" x="2" alpha="0.8">
            <sprite name="d" size="1 1" tint="#0ff" draw-layer="Actor"/>
            <node name="e" draw-layer="Bullet"><sprite size="1 1" tint="#f0f"/></node>
        </node>
        <node name="pool"/>
    </node>)");
    Node& pool = tree.Find("pool");
    // Enough members for the pool to keep what it knows of each at hand.
    constexpr int Members = 40;
    for (int member = 0; member < Members; ++member)
        Build(R"(<node draw-layer="Actor"><sprite size="0.5 0.5" tint="#888"/></node>)", pool)
            .SetPosition({static_cast<float>(member % 5) - 2, static_cast<float>(member / 5) - 2});
    const auto find = [&](std::string_view name) -> Node& { return tree.Find(name); };
    // An index means the place among the pool's children at that moment, not a fixed node: once
    // the last member has come to the front, the others have all moved up by one.
    const auto member = [&](int index) -> Node& { return *pool.Children()[static_cast<std::size_t>(index)]; };

    // The changes build on one another, so their order matters: the lent member is found again as
    // the last child of its new parent, and what is put away is taken out later. The far piece
    // shows the reach: at 7 its flag starts at 6, out of view; the wide picture brings it to 0;
    // turned, it starts at 6.5; and with the part scaled to 0.1, a width of 140 is 14 again.
    const std::pair<std::string_view, std::function<void()>> changes[]{
        {"nothing", [] {}},
        {"reparent", [&] { find("c").SetParent(find("right")); }},
        {"reparent keeping the pose", [&] { find("c").SetParent(find("left"), KeepPose::World); }},
        {"reorder siblings", [&] { find("a").SetAsLastSibling(), find("e").SetSiblingIndex(0); }},
        {"bring the last of a pool to the front", [&] { member(Members - 1).SetSiblingIndex(0); }},
        {"lend a member of a pool out", [&] { member(9).SetParent(find("right")); }},
        {"put members away at either end of a pool", [&] { member(1).SetActive(false), member(30).SetActive(false); }},
        {"take the lent member back", [&] { find("right").Children().back()->SetParent(pool); }},
        {"take one out again after the return", [&] { member(1).SetActive(true); }},
        {"disable a drawable", [&] { find("b2").Get<SpriteRenderer>().SetEnabled(false); }},
        {"enable it again", [&] { find("b2").Get<SpriteRenderer>().SetEnabled(true); }},
        {"deactivate a node", [&] { find("b").SetActive(false); }},
        {"activate it again", [&] { find("b").SetActive(true); }},
        {"put members of a pool away", [&] { member(3).SetActive(false), member(7).SetActive(false); }},
        {"take one out again", [&] { member(3).SetActive(true); }},
        {"change a sort order", [&] { find("b").Get<SortingGroup>().SetOrder(-3); }},
        {"move a group to another layer", [&] { find("e").Get<SortingGroup>().SetLayer("Shadow"); }},
        {"give a drawable a group", [&] { find("b2").Add<SortingGroup>().SetLayer("Bullet"); }},
        {"fade a subtree out", [&] { find("left").SetAlpha(0); }},
        {"fade it part of the way in", [&] { find("left").SetAlpha(0.3f); }},
        {"fade it further in", [&] { find("left").SetAlpha(0.6f); }},
        {"fade it wholly in", [&] { find("left").SetAlpha(1); }},
        {"fade a faded part further out", [&] { find("c").SetAlpha(0.2f), find("right").SetAlpha(0.4f); }},
        {"hide a subtree from cameras", [&] { find("right").Add<CameraBlind>(); }},
        {"show it again", [&] { find("right").Get<CameraBlind>().Remove(); }},
        {"move out of view and sort by height", [&] { find("d").SetPosition({40, 0}), member(4).SetPosition({0, 3}); }},
        {"put a piece out of view", [&] { member(6).SetPosition({8, 0}); }},
        {"stretch a part of it back into view", [&] { member(6).Children()[0]->SetScale(40); }},
        {"shrink it and move the part within the piece",
         [&] {
             // The piece stands at 8, out of view. At its own size the part would be hidden there
             // too, but moved by -7 it lands at 1, in plain view, without its piece having moved.
             member(6).Children()[0]->SetScale(1);
             member(6).Children()[0]->SetPosition({-7, 0});
         }},
        {"widen a picture out of view", [&] { find("farSprite").Get<SpriteRenderer>().SetSprite("test/wide"); }},
        {"turn a part out of view", [&] { find("farPart").SetRotation(90); }},
        {"fold a part back out of view", [&] { find("farPart").SetRotation(0), find("farPart").SetScale(0.1f); }},
        {"unfold it by its size", [&] { find("farSprite").SetSize({140, 1}); }},
        {"turn the pool's heights upside down",
         [&] {
             // Negating each position reverses the order by height, so the members have to be
             // sorted anew although none was added or removed.
             for (int index = 0; index < Members; ++index) member(index).SetPosition(member(index).Position() * -1.f);
         }},
        {"add a drawable", [&] { Build(R"(<sprite size="3 1" tint="#fff" draw-order="1"/>)", find("right")); }},
        {"destroy in the middle of the frame", [&] { find("b").Destroy(), member(5).Destroy(); }},
        {"free what was destroyed", [&] { RunFrames(); }},
    };

    const Rect view = camera.ViewRect();
    // Both queues draw through this one atlas, so a picture has the same texture coordinates in
    // either result and the vertices can be compared directly.
    Atlas atlas;
    DrawList list(atlas);
    const auto draw = [&](DrawQueue& queue) {
        list.Begin({90, 160});
        list.SetView(view);
        queue.Collect(Root(), view, DrawQueue::BlindRoot::Skip);
        queue.Flush(list);
        return Drawn(list.Data());
    };
    // Lives through all the changes and carries over what it knows, while the queue to compare
    // with is made anew for each and has nothing to carry.
    DrawQueue kept(Get<SortingLayers>().Get("Default"));
    for (const auto& [change, make] : changes) {
        make();
        DrawQueue fresh(Get<SortingLayers>().Get("Default"));
        const auto walked = draw(fresh);
        EXPECT_EQ(draw(kept), walked) << change;
        // Two empty results would agree as well and prove nothing.
        EXPECT_FALSE(std::get<0>(walked).empty()) << change;
    }
}

TEST_F(Drawing, AKeptListKeepsThePartsThatFollowManyGoneSiblings) {
    // A small pool, and one large enough to keep what it knows of its members at hand.
    for (const int members : {30, 60}) {
        Node& pool = Build("<node/>");
        for (int member = 0; member < members; ++member) Build(R"(<node><sprite size="1 1"/></node>)", pool);
        DrawnTree tree(Root(), false);
        // What a pass would leave on the steps that it drew, and what a walk afresh leaves out.
        for (const DrawnTree::Step& step : tree.Update(Root()))
            if (step.kind == DrawnTree::StepKind::Drawable) step.drawnAt = 7;
        // Puts away members 2 to 13, twelve in a row, so that those behind them have to be matched
        // across a long gap.
        for (int member = 2; member < 14; ++member) pool.Children()[static_cast<std::size_t>(member)]->SetActive(false);
        // A member that was in front of the gap moves behind it, and must keep its mark as well.
        pool.Children()[0]->SetSiblingIndex(20);

        int kept = 0;
        for (const DrawnTree::Step& step : tree.Update(Root()))
            kept += step.kind == DrawnTree::StepKind::Drawable && step.drawnAt == 7;
        // The mark of 7 was set on the first pass alone, so a step that still has it was kept and
        // not made again. All but the twelve that were put away must have it.
        EXPECT_EQ(kept, members - 12) << members;
        pool.Destroy();
        RunFrames();
    }
}

TEST_F(Drawing, BadPicturesAreReportedOnceWithFileAndLine) {
    AddAsset("art/test/broken.svg", "<svg viewBox=\"0 0 8 8\">\n<g>\n</svg>");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Get<SpriteLibrary>().Get("test/broken"), nullptr);
        EXPECT_EQ(Get<SpriteLibrary>().Get("test/absent"), nullptr);
    }
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("test/broken.svg:3"), HasSubstr("test/absent.svg")));
}

TEST_F(Drawing, AnEffectPlaysStopsAndEndsWithItsChildren) {
    Node& effect = Build(R"(<particles src="test/flag" play="false" burst="5" lifetime="0.2">
        <particles name="smoke" src="test/flag" play="false" loop="true" rate="60" lifetime="1" max-particles="20"/>
    </particles>)");
    auto& sparks = effect.Get<ParticleEmitter>();
    auto& smoke = effect.Find<ParticleEmitter>("smoke");
    EXPECT_FALSE(sparks.IsPlaying());

    sparks.Play();
    RunFrames();
    EXPECT_EQ(sparks.ParticleCount(), 5u);
    RunSeconds(0.5f);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
    // Its own Play was not called, so it was started by its parent. At 60 a second it would have
    // some 30 particles by now, but the limit holds it at 20.
    EXPECT_EQ(smoke.ParticleCount(), 20u);

    sparks.Stop();
    // The parent has no particles left; it counts as playing for as long as its child's live on,
    // at most one second after the stop.
    EXPECT_TRUE(sparks.IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(sparks.IsPlaying());
}

// Every size that an effect's particles take as they grow and shrink is rasterised ahead: once the picture can no
// longer be rasterised, playing the effect through reports nothing.
TEST_F(Drawing, AForeseenEffectHasEachSizeOfItsParticlesReadyBeforeItPlays) {
    Node& effect = Build(R"(<particles src="test/flag" play="false" burst="10" lifetime="0.4 0.5" speed="1 2"
                                       start-size="5 10" size-over-life="1 1.4 0" scale="2"/>)");
    Get<Renderer>().ForeseeSprites(effect);
    // Composing the screen once while the source is still whole gives the foreseen sizes their
    // chance to be rasterised.
    Get<Renderer>().ComposeScreen();

    auto& flag = const_cast<Sprite&>(*Get<SpriteLibrary>().Get("test/flag"));
    // No picture can be made from this, so a size that was not foreseen would put an error in the
    // log.
    flag.source = "<svg";
    effect.Get<ParticleEmitter>().Play();
    // Forty frames are two thirds of a second, longer than the longest lifetime of 0.5, so the
    // particles pass through their whole range of sizes.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        Get<Renderer>().ComposeScreen();
    }
    EXPECT_THAT(std::exchange(log.errors, {}), IsEmpty());
}

using Typesetting = EngineFixture;

TEST_F(Typesetting, BreaksLinesWhereTheScriptAllows) {
    const TextStyle style{.size = 100};
    // The wrap width is just that of seven characters. Trailing spaces and tags must not count
    // towards it, and a word too long for a line is split without being told as an overflow.
    const float width = Get<Typesetter>().Measure("mmm mmm", style).x;
    const std::pair<std::string_view, int> cases[]{
        {"", 0},          {"mmm mmm", 1},          {"mmm mmm   ", 1},
        {"mmm mmm m", 2}, {"a<br>b\nc", 3},        {"<color=#f00>mmm</color> mmm", 1},
        {"mmmm-mmmm", 2}, {"世界世界世界世界", 2}, {"mmmmmmmmmmmmmmm", 3},
    };
    TextLayout layout;
    for (const auto& [text, lines] : cases) {
        Get<Typesetter>().Layout(text, style, {width, 1000}, layout);
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_FALSE(layout.overflows) << text;
    }
}

// Each text ends with a mark that the line before its last break must not be left without, or with the end of a word
// of katakana or the number that follows one.
TEST_F(Typesetting, KeepsClosingMarksAndBoundNumbersOnTheLineOfTheirWord) {
    const TextStyle style{.size = 100};
    const struct {
        std::string_view text;
        std::string_view fits;
        std::size_t wordStart;
    } cases[]{{"mmm mmm !", "mmm mmm", 4},
              {"m mmm\u00A0mmm", "mmm mmm", 2},
              {"世界世界」", "世界世界", 3},
              {"世界シーズン", "世界シーズ", 2},
              {"世界シーズン1234567", "世界シーズン123456", 2}};
    TextLayout layout;
    for (const auto& [text, fits, wordStart] : cases) {
        // The width holds all but the final mark or digit. In the first case "mmm mmm" fits and
        // "!" doesn't, so the second word has to move down with it: "mmm" and then "mmm !".
        Get<Typesetter>().Layout(text, style, {Get<Typesetter>().Measure(fits, style).x, 1000}, layout);
        ASSERT_EQ(layout.lineCount, 2) << text;
        // Spaces have marks of their own, so an index into the marks is an index into the
        // characters. Equal heights mean the same line.
        EXPECT_EQ(layout.marks.back().position.y, layout.marks[wordStart].position.y) << text;
        EXPECT_NE(layout.marks.front().position.y, layout.marks[wordStart].position.y) << text;
    }
}

// A short last word under a paragraph takes the word before it along, in as many lines; a last line that is long
// enough, or a narrower wrap that would take another line, leaves the breaks as they were, and only the last is told
// as a word left alone.
TEST_F(Typesetting, LeavesNoShortWordAloneOnTheLastLine) {
    const TextStyle style{.size = 100};
    const struct {
        std::string_view text;
        std::string_view fits;
        int lines;
        std::size_t lastLineStart;
        bool isLeftAlone;
    } cases[]{
        {"mmmmm mmmmm mmmmm m", "mmmmm mmmmm mmmmm", 2, 12, false},
        {"世界世界世界世界世界世", "世界世界世界世界世界", 2, 9, false},
        {"mmmmm mmmmm mmmmm mmmmm", "mmmmm mmmmm mmmmm", 2, 18, false},
        {"mmmmmmmmmmmmmmmmm m", "mmmmmmmmmmmmmmmmm", 2, 18, true},
    };
    TextLayout layout;
    for (const auto& [text, fits, lines, lastLineStart, isLeftAlone] : cases) {
        // In the first case three words fit and "m" is left over, so the third word, from
        // character 12, joins it. With eleven ideographs and room for ten, the last line gets two.
        // In the last case the only other word fills a line by itself and can't come along.
        Get<Typesetter>().Layout(text, style, {Get<Typesetter>().Measure(fits, style).x, 1000}, layout);
        ASSERT_EQ(layout.lineCount, lines) << text;
        EXPECT_FALSE(layout.overflows) << text;
        EXPECT_EQ(layout.leavesWordAlone, isLeftAlone) << text;
        EXPECT_EQ(layout.marks.back().position.y, layout.marks[lastLineStart].position.y) << text;
        EXPECT_NE(layout.marks.back().position.y, layout.marks[lastLineStart - 1].position.y) << text;
    }
}

// Each paragraph keeps its own last word company, also where narrowing the whole text would break another one anew.
TEST_F(Typesetting, LeavesNoShortWordAloneOnAnyParagraphsLastLine) {
    const TextStyle style{.size = 100};
    TextLayout layout;
    Get<Typesetter>().Layout("mmmmm mmmmm mmmmm m\nmmmmm mmmmm mmmmm\nmmmmm mmmmm mmmmm m", style,
                             {Get<Typesetter>().Measure("mmmmm mmmmm mmmmm", style).x, 1000}, layout);
    ASSERT_EQ(layout.lineCount, 5);
    // The lone letters are characters 18 and 56, line breaks counted. Six back starts the word
    // that joins them, twelve back the word before it, which must stay on the line above.
    for (const std::size_t lone : {18, 56}) {
        EXPECT_EQ(layout.marks[lone].position.y, layout.marks[lone - 6].position.y) << lone;
        EXPECT_NE(layout.marks[lone].position.y, layout.marks[lone - 12].position.y) << lone;
    }
    // The middle paragraph runs from character 20 to 36 and fills the width exactly; narrowed
    // along with the others, it would break.
    EXPECT_EQ(layout.marks[20].position.y, layout.marks[36].position.y) << "a full line stays whole";
    EXPECT_FALSE(layout.leavesWordAlone);
}

// A line drawn with outlines in one call lies as its glyphs drawn one call at a time, all outlines first: no glyph's
// outline may cover a face beside it, wherever the line stands and whichever of the two shows.
TEST_F(Typesetting, AnOutlinedLineDrawsEveryOutlineUnderEveryFace) {
    struct Case {
        std::u32string_view text;
        Vec2 start;
        float faceAlpha;
        float outlineAlpha;
    };
    const Case cases[]{
        {U"2707", {10, 50}, 1, 1}, {U"2707", {70, 50}, 1, 1}, {U"2707", {10, 50}, 0.5f, 0.25f},
        {U"2707", {10, 50}, 1, 0}, {U"2707", {10, 50}, 0, 1}, {U"1234567890123456789", {-40, 50}, 1, 1},
    };
    // Shared by both lists, so that a glyph has the same place in the atlas whichever list draws
    // it.
    Atlas atlas;
    DrawList line(atlas);
    DrawList oneByOne(atlas);
    for (const auto& [text, start, faceAlpha, outlineAlpha] : cases) {
        std::vector<const Glyph*> glyphs;
        std::vector<Vec2> pens;
        Vec2 pen = start;
        for (const char32_t character : text) {
            const FontGlyph& glyph = Get<FontSet>().GlyphOf(character);
            glyphs.push_back(&glyph);
            pens.push_back(pen);
            // The advance is in parts of the font size, hence the 20, the size that both ways of
            // drawing are given.
            pen.x += glyph.advance * 20;
        }
        const Color face{1, 1, 1, faceAlpha};
        const Color outline{0, 0, 0, outlineAlpha};
        for (DrawList* list : {&line, &oneByOne}) list->Begin({90, 160});
        line.DrawOutlinedGlyphs(glyphs, pens, 20, 0.12f, face, outline);
        // The reference draws in two passes, outlines and then faces of no outline; done glyph by
        // glyph, a later outline would cover the face before it. Lines that run past either edge
        // and alphas of zero have to match this too.
        for (std::size_t index = 0; index < glyphs.size(); ++index)
            oneByOne.DrawGlyph(*glyphs[index], pens[index], 20, 0.12f, outline);
        for (std::size_t index = 0; index < glyphs.size(); ++index)
            oneByOne.DrawGlyph(*glyphs[index], pens[index], 20, 0, face);
        EXPECT_FALSE(oneByOne.Data().vertices.empty());
        EXPECT_EQ(Drawn(line.Data()), Drawn(oneByOne.Data())) << start.x << " " << faceAlpha << " " << outlineAlpha;
    }
}

// Fields are worked out in batches, side by side: each must still be its own glyph's, whichever is asked for first,
// and again once the atlas has given its copy back.
TEST_F(Typesetting, AGlyphsFieldIsItsOwnWhenWorkedOutAlongsideOthers) {
    Workers one(1);
    Workers four(4);
    FontSet alone({.assets = Get<AssetFiles>(), .workers = one});
    FontSet together({.assets = Get<AssetFiles>(), .workers = four});
    constexpr std::u32string_view Characters = U"Ag1?W";
    // Asks for all five glyphs before any field is read, so that several can be worked out side by
    // side; the other set meets them one by one.
    for (const char32_t character : Characters) together.GlyphOf(character);
    // A different order from the one asked for above, with A coming back at the end to have its
    // field read a second time.
    for (const char32_t character : {U'1', U'A', U'W', U'g', U'?', U'A'}) {
        const Bitmap expected = alone.GlyphOf(character).DistanceField();
        const Bitmap field = together.GlyphOf(character).DistanceField();
        EXPECT_EQ(field.size.width, expected.size.width) << char(character);
        EXPECT_EQ(field.size.height, expected.size.height) << char(character);
        EXPECT_TRUE(field.pixels == expected.pixels) << char(character);
        EXPECT_FALSE(field.pixels.empty()) << char(character);
    }
}

TEST_F(Typesetting, FieldsWorkedOutBeforeTheSetIsMadeAreTakenByTheirCharacters) {
    Workers one(1);
    FontSet alone({.assets = Get<AssetFiles>(), .workers = one});
    const FontSet::Fields ahead = FontSet::WorkOutFields(Get<AssetFiles>(), U"gA A");
    // The repeated A counts once, and the space has no field.
    ASSERT_EQ(ahead.size(), 2u);
    for (const char32_t character : {U'A', U'g'})
        EXPECT_TRUE(ahead.at(character).pixels == alone.GlyphOf(character).DistanceField().pixels) << char(character);

    // A stand-in shows that the field comes from there, and from nowhere else, in whatever order glyphs are loaded.
    const Bitmap marked = Bitmap::Filled({1, 1}, Red);
    std::promise<FontSet::Fields> given;
    given.set_value({{U'A', marked}});
    FontSet fonts({.assets = Get<AssetFiles>(), .workers = one});
    fonts.TakeFieldsAhead(given.get_future());
    // The 7 is loaded first and has no field prepared. Handing fields out in order of loading
    // would give it the one meant for A.
    const FontGlyph& seven = fonts.GlyphOf('7');
    const FontGlyph& a = fonts.GlyphOf('A');
    EXPECT_TRUE(a.DistanceField().pixels == marked.pixels);
    EXPECT_TRUE(seven.DistanceField().pixels == alone.GlyphOf('7').DistanceField().pixels);

    std::promise<FontSet::Fields> failed;
    failed.set_exception(std::make_exception_ptr(Error("broken")));
    FontSet after({.assets = Get<AssetFiles>(), .workers = one});
    after.TakeFieldsAhead(failed.get_future());
    // A preparation that failed must not pass its error on: the set works the field out for
    // itself.
    EXPECT_TRUE(after.GlyphOf('A').DistanceField().pixels == alone.GlyphOf('A').DistanceField().pixels);
}

// Whole fonts that the build doesn't cut down.
TEST_F(Typesetting, AFontKeptToRangesLeavesEveryOtherCharacterToTheFontsAfterIt) {
    constexpr std::string_view Kept = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    AddAsset("render/fonts.txt",
             fmt::format("{} U+41-42 U+5A\n/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf\n", Kept));
    FontSet fonts({.assets = Get<AssetFiles>(), .workers = Get<Workers>()});
    // The ranges are hexadecimal: 41 to 42 are A and B, and 5A is Z. C lies outside them and comes
    // from the second font, so it is still covered.
    const auto* kept = fonts.GlyphOf('A').face;
    EXPECT_EQ(fonts.GlyphOf('Z').face, kept);
    EXPECT_NE(fonts.GlyphOf('C').face, kept);
    EXPECT_TRUE(fonts.Covers('C'));

    // G is no hexadecimal digit, and a range that can't be read stops the set from being made.
    AddAsset("render/fonts.txt", fmt::format("{} U+41-4G\n", Kept));
    EXPECT_THROW(FontSet({.assets = Get<AssetFiles>(), .workers = Get<Workers>()}), Error);
}

// A light font listed heavier draws its strokes thicker about their middle, in the room that it had.
TEST_F(Typesetting, AFontListedHeavierThickensItsGlyphsAndKeepsTheirAdvance) {
    constexpr std::string_view Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    AddAsset("render/fonts.txt", fmt::format("{}\n", Font));
    FontSet plain({.assets = Get<AssetFiles>(), .workers = Get<Workers>()});
    // Replaces the list, which the first set has read by now, so the two sets differ in weight
    // alone for the letter compared.
    AddAsset("render/fonts.txt", fmt::format("{} U+41-5A heavier 0.05\n", Font));
    FontSet heavier({.assets = Get<AssetFiles>(), .workers = Get<Workers>()});
    const FontGlyph& thin = plain.GlyphOf('I');
    const FontGlyph& thick = heavier.GlyphOf('I');
    EXPECT_EQ(thick.advance, thin.advance);
    // The extra 0.05 is shared between both sides, so the middle stays in place. The margins are
    // in pixels of the field, since a glyph can't be measured more finely there.
    EXPECT_NEAR(thick.bounds.Width() - thin.bounds.Width(), 0.05f, 1.5f / Glyph::FieldEm);
    EXPECT_NEAR(thick.bounds.Center().x, thin.bounds.Center().x, 1.f / Glyph::FieldEm);
    const auto inked = [](const Bitmap& field) {
        // The edge of a shape lies at 128 in a field, so this counts the pixels inside the
        // strokes.
        return std::ranges::count_if(field.pixels, [](const auto& pixel) { return pixel[3] > 128; });
    };
    EXPECT_GT(inked(thick.DistanceField()), inked(thin.DistanceField()) * 5 / 4);

    AddAsset("render/fonts.txt", fmt::format("{} heavier much\n", Font));
    EXPECT_THROW(FontSet({.assets = Get<AssetFiles>(), .workers = Get<Workers>()}), Error);
}

TEST_F(Typesetting, ShrinksBeforeItSplitsAWordAndAdmitsWhatStillOverflows) {
    const TextStyle style{.size = 100, .minSize = 40};
    const float width = Get<Typesetter>().Measure("Legendary", style).x;
    TextLayout layout;
    Get<Typesetter>().Layout("Legendary", style, {width / 2, 1000}, layout);
    // At half the width the word fits at half of 100, which is above the smallest size allowed, so
    // it stays on one line.
    EXPECT_NEAR(layout.fontSize, 50, 1);
    EXPECT_EQ(layout.lineCount, 1);

    // A quarter of the width would need a size of 25. The size stops at 40 instead, and the text
    // has to be reported as not fitting.
    Get<Typesetter>().Layout("Legendary", style, {width / 4, 50}, layout);
    EXPECT_EQ(layout.fontSize, 40);
    EXPECT_TRUE(layout.overflows);
}

TEST_F(Typesetting, TagsNestAndPlainTextKeepsThem) {
    const std::string text = R"(<color=#f00>a<color="#00f">b</color>c</color><sprite name="gem">1<2)";
    TextLayout layout;
    Get<Typesetter>().Layout(text, {}, Vec2(Typesetter::Unbounded), layout);
    // Three letters, the sprite, and then "1<2", where the angle bracket opens no tag and counts
    // as a character.
    ASSERT_EQ(layout.marks.size(), 7u);
    EXPECT_EQ(layout.marks[1].color, Color::Parse("#00f"));
    // Closing the inner colour brings back the outer one, and after both are closed the text has
    // no colour of its own.
    EXPECT_EQ(layout.marks[2].color, Color::Parse("#f00"));
    EXPECT_EQ(layout.marks[3].sprite, Get<SpriteLibrary>().Get("icons/gem"));
    EXPECT_EQ(layout.marks[4].color, std::nullopt);
    EXPECT_EQ(StripRichTags(text), "abc1<2");

    Get<Typesetter>().Layout(text, {.rich = false}, Vec2(Typesetter::Unbounded), layout);
    // Plain text gives a mark for each character of the tags as well. The text is ASCII, so its
    // size in bytes is the number of characters.
    EXPECT_EQ(layout.marks.size(), text.size());
}

using Hosting = EngineFixture;

TEST_F(Hosting, AWideWindowGetsBarsAndAnEmptyOneChangesNothing) {
    host.screen.Resize({1920, 960});
    host.screen.Resize({0, 0});
    // The empty size was ignored. At 960 pixels high, 9 to 16 gives a width of 540, which leaves
    // bars of 690 on either side. The canvas has 2560 units for those 960 pixels, so a bar is 690
    // * 8 / 3 = 1840 units wide.
    EXPECT_EQ(host.screen.ViewportPixels(), (PixelSize{540, 960}));
    EXPECT_NEAR(Distance(host.screen.WindowToScreen({690, 0}), {0, 2560}), 0, 0.01f);
    // The window reaches a bar's width past the canvas on either side.
    EXPECT_NEAR(Distance(host.screen.DeviceRect().min, {-1840, 0}), 0, 0.01f);
    EXPECT_NEAR(Distance(host.screen.DeviceRect().max, {3280, 2560}), 0, 0.01f);

    host.screen.Resize({720, 1600});
    // Narrower than 9 to 16, the window gets no bars: the canvas keeps its width of 1440, two
    // units to the pixel, and grows in height.
    EXPECT_EQ(host.screen.Size(), Vec2(1440, 3200));
}

TEST_F(Hosting, AClickWithinOneFrameIsStillAPressAndThenARelease) {
    host.input.FeedPointerButton(true);
    host.input.FeedPointerMove({5, 5});
    host.input.FeedPointerButton(false);
    RunFrames();
    EXPECT_TRUE(host.input.PointerWentDown());
    // The move came after the press, so in the frame of the press the pointer is still where it
    // was; the release waits for the next frame.
    EXPECT_EQ(host.input.PointerPosition(), Vec2(0, 0));
    RunFrames();
    EXPECT_TRUE(host.input.PointerWentUp());
}

TEST_F(Hosting, OpensOnlyWebAndMailLinksAndTheGamesOwnPages) {
    // The folder has to exist among the assets, as its path is taken without a check.
    const std::string pages = FileLink(std::filesystem::absolute(*host.assets.PathOf("pages")).string());
    const std::string page = pages + "/en/privacy.html";
    for (const std::string& url :
         {std::string("https://example.com"), std::string("file:///etc/passwd"), std::string("--help"),
          std::string("mailto:a@example.com"), page, pages + "/%2E%2E/prefabs/theme.xml",
          pages + "/../../../../../../../../etc/passwd", pages + "/en/missing.html"})
        host.OpenLink(url);
    // Links come out in the order of asking. Of those into the pages folder, one that climbs out
    // is refused whether its dots are written plainly or percent-encoded, and so is one to a page
    // that doesn't exist.
    EXPECT_THAT(host.OpenedLinks(), ElementsAre("https://example.com", "mailto:a@example.com", page));
}

TEST_F(Hosting, OpensThePagesThatTheGameWroteOnlyFromTheFolderThatItNamed) {
    TempFolder folder;
    for (const char* file : {"pages/en/support.html", "elsewhere/support.html"}) folder.Write(file, "<p>Help</p>");
    const std::string written = FileLink(folder.PathOf("pages/en/support.html"));
    const std::string elsewhere = FileLink(folder.PathOf("elsewhere/support.html"));
    // Asked for before its folder is named, this page must not open.
    host.OpenLink(written);
    host.TrustPages(folder.PathOf("pages"));
    host.TrustPages("");
    for (const std::string& url : {written, elsewhere, FileLink(folder.PathOf("pages/../elsewhere/support.html"))})
        host.OpenLink(url);
    // It was asked for twice and opened once, after the folder was named. The page elsewhere stays
    // shut, also when its path starts inside the named folder and leads out of it.
    EXPECT_THAT(host.OpenedLinks(), ElementsAre(written));
}

} // namespace
} // namespace vg
