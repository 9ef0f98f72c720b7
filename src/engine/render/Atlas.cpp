#include "engine/render/Atlas.h"

#include "base/log/GameLogger.h"
#include "engine/render/Glyph.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

/// Leaves room for the border, and for the rasteriser rounding up.
constexpr float MaxSide = Atlas::PageSize - 16;
/// A little stretching is not seen, and saves going up to a picture of four times the area.
constexpr float Tolerance = 0.9f;

/// Repeats the outermost pixels once, so that filtering never reads a neighbour and tiles join without seams.
Bitmap WithBorder(const Bitmap& inner) {
    Bitmap outer = Bitmap::Filled({inner.size.width + 2, inner.size.height + 2}, {});
    for (int y = 0; y < outer.size.height; ++y)
        for (int x = 0; x < outer.size.width; ++x)
            outer.At(x, y) = inner.At(Clamp(x - 1, 0, inner.size.width - 1), Clamp(y - 1, 0, inner.size.height - 1));
    return outer;
}

template <class T> T& Slot(std::vector<T>& slots, int index) {
    const auto position = static_cast<std::size_t>(index);
    if (position >= slots.size()) slots.resize(position + 1);
    return slots[position];
}

} // namespace

AtlasRegion Atlas::RegionOf(const Sprite& sprite, float scale) {
    const int level = Clamp(std::ilogb(std::fmin(scale * Tolerance, 1024.f) + 1e-6f) + 1, MinLevel, MaxLevel);
    auto& region = Slot(_sprites, sprite.index)[static_cast<std::size_t>(level - MinLevel)];
    if (!region) region = Rasterise(sprite, level);
    return *region;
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
    if (_full) *this = Atlas();
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(_uploads, {}); }

AtlasRegion Atlas::Rasterise(const Sprite& sprite, int level) {
    const float scale = std::min({std::ldexp(1.f, level), MaxSide / sprite.size.x, MaxSide / sprite.size.y});
    const int width = std::max(1, FloorToInt(sprite.size.x * scale));
    try {
        const Bitmap bitmap = Bitmap::FromSvg(sprite.source, width);
        AtlasRegion region = Add(bitmap);
        // The last row and column are only partly covered when the scaled size is not whole.
        const Vec2 covered = sprite.size * (float(width) / sprite.size.x);
        region.uv.max.x = region.uv.min.x + std::fmin(covered.x, float(bitmap.size.width)) / PageSize;
        region.uv.min.y =
            region.uv.max.y + std::fmin(std::floor(covered.y + 0.01f), float(bitmap.size.height)) / PageSize;
        return region;
    } catch (const std::exception& error) {
        GameLogger::LogError("RENDER", "art/{}.svg: {}", sprite.name, error.what());
        return Add(Bitmap::Filled({1, 1}, {}));
    }
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    Bitmap bordered = WithBorder(bitmap);
    Shelf* shelf = FindShelf(bordered.size);
    if (!shelf) {
        _full = true;
        return {};
    }
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + bordered.size.width);
    _uploads.push_back({shelf->page, x, shelf->y, std::move(bordered)});

    const Vec2 bottomLeft(x + 1, shelf->y + 1 + bitmap.size.height);
    const Vec2 topRight(x + 1 + bitmap.size.width, shelf->y + 1);
    return {{bottomLeft / float(PageSize), topRight / float(PageSize)}, static_cast<std::uint8_t>(shelf->page)};
}

Atlas::Shelf* Atlas::FindShelf(PixelSize size) {
    for (Shelf& shelf : _shelves) {
        const bool snug = size.height <= shelf.height && shelf.height <= size.height * 3 / 2 + 8;
        if (snug && shelf.usedWidth + size.width <= PageSize) return &shelf;
    }
    const int height = (size.height + 7) / 8 * 8;
    auto page = std::ranges::find_if(_pageHeights, [&](int used) { return used + height <= PageSize; });
    if (page == _pageHeights.end()) {
        if (PageCount() == MaxPages) return nullptr;
        page = _pageHeights.insert(page, 0);
    }
    _shelves.push_back({static_cast<int>(page - _pageHeights.begin()), *page, height});
    *page += height;
    return &_shelves.back();
}

} // namespace vg
