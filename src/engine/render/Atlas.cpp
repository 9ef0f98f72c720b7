#include "engine/render/Atlas.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "engine/render/Glyph.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vg {
namespace {

/// Leaves room for the border, and for the rasteriser rounding up.
constexpr float MaxSide = Atlas::PageSize - 16;
/// A little stretching is not seen, and saves going up to a picture of four times the area.
constexpr float Tolerance = 0.9f;

/// In pixels: a picture that takes a millisecond or more to rasterise.
constexpr float LargePicture = 256 * 256;

/// A picture of just over half a page takes a whole page once its border is added, and its shelf rounded up. Shrunk
/// by these few pixels, four fit, and the eight pictures of an animation that grows take two pages rather than eight.
constexpr float HalfPage = Atlas::PageSize / 2;
constexpr float HalfPageSide = HalfPage - 4;

/// The room for new pixels kept from one frame to the next: a few glyphs and small pictures.
constexpr std::size_t KeptUploadPixels = 512 * 512;

/// The large pictures rasterised off the frame at once.
constexpr std::ptrdiff_t MostJobs = 1;

/// Shelves are whole multiples of this many pixels high.
constexpr int ShelfStep = 8;

/// Appends the picture with its outermost pixels repeated once, so that filtering never reads a neighbour and tiles
/// join without seams.
void AppendWithBorder(const Bitmap& inner, std::vector<Bitmap::Pixel>& pixels) {
    const PixelSize size{inner.size.width + 2, inner.size.height + 2};
    if (inner.pixels.empty()) {
        pixels.resize(pixels.size() + static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
        return;
    }
    const auto addRow = [&](int y) {
        const Bitmap::Pixel* row = &inner.At(0, y);
        pixels.push_back(row[0]);
        pixels.insert(pixels.end(), row, row + inner.size.width);
        pixels.push_back(row[inner.size.width - 1]);
    };
    addRow(0);
    for (int y = 0; y < inner.size.height; ++y) addRow(y);
    addRow(inner.size.height - 1);
}

int WidthAt(const Sprite& sprite, int level) {
    float scale = std::min({std::ldexp(1.f, level), MaxSide / sprite.size.x, MaxSide / sprite.size.y});
    if (const float side = std::fmax(sprite.size.x, sprite.size.y) * scale; side > HalfPageSide && side <= HalfPage)
        scale *= HalfPageSide / side;
    return std::max(1, FloorToInt(sprite.size.x * scale));
}

float PixelsAt(const Sprite& sprite, int level) {
    const auto width = static_cast<float>(WidthAt(sprite, level));
    return width * width * sprite.size.y / sprite.size.x;
}

template <class T> T& Slot(std::vector<T>& slots, int index) {
    const auto position = static_cast<std::size_t>(index);
    if (position >= slots.size()) slots.resize(position + 1);
    return slots[position];
}

} // namespace

Atlas::Atlas(Scheduler* background) : _background(background) {
    // Every page can be cut into shelves of the least height, and opening a page or a shelf then allocates nothing.
    _pageHeights.reserve(MaxPages);
    _shelves.reserve(static_cast<std::size_t>(MaxPages * PageSize / ShelfStep));
}

int Atlas::LevelOf(float scale) {
    return Clamp(std::ilogb(std::fmin(scale * Tolerance, 1024.f) + 1e-6f) + 1, MinLevel, MaxLevel);
}

AtlasRegion Atlas::RegionOf(const Sprite& sprite, float scale) {
    const int level = LevelOf(std::fmin(scale, sprite.sharpest));
    Levels& levels = Slot(_sprites, sprite.index);
    auto& region = levels[static_cast<std::size_t>(level - MinLevel)];
    if (region) return *region;
    if (std::optional<AtlasRegion> standIn = TakeRasterised(sprite, level, levels)) return *standIn;
    return *(region = Rasterise(sprite, level));
}

AtlasRegion Atlas::RegionOf(const Glyph& glyph) {
    auto& region = Slot(_glyphs, glyph.index);
    if (!region) region = Add(glyph.DistanceField());
    return *region;
}

AtlasRegion Atlas::White() {
    if (!_white) _white = Add(Bitmap::Filled({2, 2}, {255, 255, 255, 255}));
    return *_white;
}

void Atlas::RecycleIfFull() {
    if (_full) StartOver();
}

void Atlas::StartOver() {
    const bool allowsStandIns = _allowsStandIns;
    const int generation = _generation + 1;
    // The pictures rasterised off the frame that were not placed yet are kept for the new pages, which mostly want
    // many of them again. Those that the pages before kept as well go.
    std::vector<Job> jobs = std::move(_jobs);
    std::erase_if(jobs, [](const Job& job) { return job.kept; });
    for (Job& job : jobs) job.kept = true;
    *this = Atlas(_background);
    _allowsStandIns = allowsStandIns;
    _generation = generation;
    _jobs = std::move(jobs);
}

void Atlas::ForgetUnwantedPictures() {
    std::erase_if(_jobs, [](const Job& job) { return job.kept; });
}

std::span<const Atlas::Upload> Atlas::TakeUploads() {
    ForgetUploads();
    // The pixels move while pictures are added, so they are pointed at only now.
    const Bitmap::Pixel* pixels = _uploadPixels.data();
    for (Upload& upload : _uploads) {
        const auto count = static_cast<std::size_t>(upload.size.width) * static_cast<std::size_t>(upload.size.height);
        upload.pixels = {pixels, count};
        pixels += count;
    }
    _uploadsTaken = true;
    return _uploads;
}

// The lists are cleared only when the device is done with them, and so keep their memory.
void Atlas::ForgetUploads() {
    if (!std::exchange(_uploadsTaken, false)) return;
    _uploads.clear();
    _uploadPixels.clear();
    if (_uploadPixels.capacity() > KeptUploadPixels) _uploadPixels = {};
}

AtlasRegion Atlas::Rasterise(const Sprite& sprite, int level) {
    try {
        const int width = WidthAt(sprite, level);
        _rasterised.RasteriseSvg(sprite.source, width);
        return Place(sprite, width, _rasterised);
    } catch (const std::exception& error) {
        GameLogger::LogError("RENDER", "art/{}.svg: {}", sprite.name, error.what());
        return Add(Bitmap::Filled({1, 1}, {}));
    }
}

std::optional<AtlasRegion> Atlas::TakeRasterised(const Sprite& sprite, int level, Levels& levels) {
    const auto job =
        std::ranges::find_if(_jobs, [&](const Job& job) { return job.sprite == sprite.index && job.level == level; });
    if (!_background || !_allowsStandIns) {
        if (job != _jobs.end()) _jobs.erase(job);
        return std::nullopt;
    }
    // A small picture takes less time than handing it over.
    if (job == _jobs.end() && PixelsAt(sprite, level) < LargePicture) return std::nullopt;

    // The nearest size that is there, the larger first.
    const std::optional<AtlasRegion>* standIn = nullptr;
    for (int step = 1; step <= MaxLevel - MinLevel && !standIn; ++step)
        for (const int other : {level + step, level - step})
            if (other >= MinLevel && other <= MaxLevel && levels[static_cast<std::size_t>(other - MinLevel)]) {
                standIn = &levels[static_cast<std::size_t>(other - MinLevel)];
                break;
            }
    if (!standIn) {
        // Seen for the first time: a small picture now, and the wanted one off the frame.
        int small = level;
        while (small > MinLevel && PixelsAt(sprite, small) > LargePicture / 4) --small;
        if (small == level) return std::nullopt;
        auto& slot = levels[static_cast<std::size_t>(small - MinLevel)];
        slot = Rasterise(sprite, small);
        standIn = &slot;
    }

    if (job == _jobs.end()) {
        // Each picture is rasterised into memory of its own and then copied: many at once add up. The rest wait.
        if (std::ranges::count_if(_jobs, [](const Job& job) { return job.bitmap.IsPending(); }) >= MostJobs)
            return *standIn;
        const int width = WidthAt(sprite, level);
        _jobs.push_back({sprite.index, level, _background->RunInBackground([svg = std::string(sprite.source), width] {
                             return std::make_shared<const Bitmap>(Bitmap::FromSvg(svg, width));
                         })});
        return *standIn;
    }
    job->kept = false;
    if (job->bitmap.IsPending()) return *standIn;
    const Future<std::shared_ptr<const Bitmap>> bitmap = std::move(job->bitmap);
    _jobs.erase(job);
    // Cancelled only when the game closes.
    if (!bitmap.IsCompleted()) return *standIn;
    auto& region = levels[static_cast<std::size_t>(level - MinLevel)];
    try {
        region = Place(sprite, WidthAt(sprite, level), *bitmap.Result());
    } catch (const std::exception& error) {
        GameLogger::LogError("RENDER", "art/{}.svg: {}", sprite.name, error.what());
        region = Add(Bitmap::Filled({1, 1}, {}));
    }
    return region;
}

AtlasRegion Atlas::Place(const Sprite& sprite, int width, const Bitmap& bitmap) {
    AtlasRegion region = Add(bitmap);
    // The last row and column are only partly covered when the scaled size is not whole.
    const Vec2 covered = sprite.size * (float(width) / sprite.size.x);
    region.uv.max.x = region.uv.min.x + std::fmin(covered.x, float(bitmap.size.width)) / PageSize;
    region.uv.min.y = region.uv.max.y + std::fmin(std::floor(covered.y + 0.01f), float(bitmap.size.height)) / PageSize;
    return region;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    const PixelSize bordered{bitmap.size.width + 2, bitmap.size.height + 2};
    Shelf* shelf = FindShelf(bordered);
    if (!shelf) {
        _full = true;
        return {};
    }
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + bordered.width);
    ForgetUploads();
    _uploads.push_back({shelf->page, x, shelf->y, bordered, {}});
    AppendWithBorder(bitmap, _uploadPixels);

    const Vec2 bottomLeft(x + 1, shelf->y + 1 + bitmap.size.height);
    const Vec2 topRight(x + 1 + bitmap.size.width, shelf->y + 1);
    return {{bottomLeft / float(PageSize), topRight / float(PageSize)}, static_cast<std::uint8_t>(shelf->page)};
}

Atlas::Shelf* Atlas::FindShelf(PixelSize size) {
    for (Shelf& shelf : _shelves) {
        const bool snug = size.height <= shelf.height && shelf.height <= size.height * 3 / 2 + 8;
        if (snug && shelf.usedWidth + size.width <= PageSize) return &shelf;
    }
    const int height = (size.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto page = std::ranges::find_if(_pageHeights, [&](int used) { return used + height <= PageSize; });
    if (page == _pageHeights.end()) {
        // A page costs as much memory as it holds pictures: before another is opened, what is left at the end of a
        // taller shelf takes the picture, the least tall first.
        Shelf* lowest = nullptr;
        for (Shelf& shelf : _shelves)
            if (size.height <= shelf.height && shelf.usedWidth + size.width <= PageSize &&
                (!lowest || shelf.height < lowest->height))
                lowest = &shelf;
        if (lowest) return lowest;
        if (PageCount() == MaxPages) return nullptr;
        page = _pageHeights.insert(page, 0);
    }
    _shelves.push_back({static_cast<int>(page - _pageHeights.begin()), *page, height});
    *page += height;
    return &_shelves.back();
}

} // namespace vg
