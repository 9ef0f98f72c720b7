#pragma once

#include "base/math/Rect.h"
#include "base/tasks/Task.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vg {

struct Glyph;
class Scheduler;
struct Sprite;

/// Where a picture lies in the atlas. `uv.min` is its bottom left corner, so v runs downwards.
struct AtlasRegion {
    Rect uv;
    std::uint8_t page = 0;
};

/// Packs sprites and glyphs into the pages of one array texture as they are first drawn, so that any mix of them is a
/// single draw call. It only does the bookkeeping; the graphics device collects the new pixels.
class Atlas final {
public:
    static constexpr int PageSize = 2048;
    static constexpr int MaxPages = 12;
    /// How many sizes of one sprite are kept, each half the one above.
    static constexpr int SizeCount = 7;

    /// A picture, with its border, for the graphics device to copy into a page.
    struct Upload {
        int page = 0;
        int x = 0;
        int y = 0;
        PixelSize size;
        std::span<const Bitmap::Pixel> pixels;
    };

    /// With a scheduler, a large picture is rasterised off the frame, as it can take longer than one, and the sprite is
    /// drawn at a size that is there until then: one drawn before, or else a small one rasterised at once.
    explicit Atlas(Scheduler* background = nullptr);

    /// While off, every picture is rasterised when it is first drawn, as a screenshot shows what stays on screen.
    void AllowStandIns(bool allowed) { _allowsStandIns = allowed; }

    /// `scale` is the target's pixels for each of the sprite's. The nearest power of two is rasterised, up to the
    /// sprite's sharpest.
    AtlasRegion RegionOf(const Sprite& sprite, float scale);
    AtlasRegion RegionOf(const Glyph& glyph);
    AtlasRegion White();

    /// Call between frames. A full atlas starts again empty, and refills with what is still being drawn.
    void RecycleIfFull();
    /// Forgets every picture, so that the pages refill with what is drawn from now on.
    void StartOver();
    /// Call once a frame has asked for all that it draws. The pictures that were being rasterised as the atlas started
    /// over, and that nothing asked for since, go.
    void ForgetUnwantedPictures();
    /// Changes whenever the atlas starts over, when the pictures of the pages before are gone.
    int Generation() const { return _generation; }

    int PageCount() const { return static_cast<int>(_pageHeights.size()); }
    /// The pictures added since the last call. They last until the atlas is next asked for a picture that it lacks, or
    /// until `ForgetUploads`.
    std::span<const Upload> TakeUploads();
    /// Call once the uploads taken have been copied. The first frames of a scene add many pictures at once, and the
    /// memory that held them is given back, past what a frame usually adds.
    void ForgetUploads();

private:
    static constexpr int MinLevel = -3;
    static constexpr int MaxLevel = 3;
    static_assert(MaxLevel - MinLevel + 1 == SizeCount);
    using Levels = std::array<std::optional<AtlasRegion>, MaxLevel - MinLevel + 1>;

    /// A row of pictures of about one height.
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    /// A picture that is being rasterised off the frame.
    struct Job {
        int sprite = 0;
        int level = 0;
        Future<std::shared_ptr<const Bitmap>> bitmap;
        /// Asked for by the pages before the atlas last started over, and not yet by these.
        bool kept = false;
    };

    static int LevelOf(float scale);
    AtlasRegion Rasterise(const Sprite& sprite, int level);
    /// For a large picture: a smaller one of the sprite, until the wanted one has been rasterised off the frame.
    std::optional<AtlasRegion> TakeRasterised(const Sprite& sprite, int level, Levels& levels);
    AtlasRegion Place(const Sprite& sprite, int width, const Bitmap& bitmap);
    AtlasRegion Add(const Bitmap& bitmap);
    Shelf* FindShelf(PixelSize size);

    std::vector<Levels> _sprites;
    std::vector<std::optional<AtlasRegion>> _glyphs;
    std::optional<AtlasRegion> _white;
    std::vector<Shelf> _shelves;
    std::vector<int> _pageHeights;
    /// Where the pictures rasterised on the frame are made. It keeps its memory, as do the uploads once taken, up to a
    /// point.
    Bitmap _rasterised;
    std::vector<Upload> _uploads;
    /// The uploads' pixels, one after the other.
    std::vector<Bitmap::Pixel> _uploadPixels;
    bool _uploadsTaken = false;
    std::vector<Job> _jobs;
    Scheduler* _background = nullptr;
    bool _allowsStandIns = true;
    bool _full = false;
    int _generation = 0;
};

} // namespace vg
