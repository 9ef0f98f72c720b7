#include "engine/text/DistanceField.h"

#include "base/math/Math.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float Far = 1e6f;

/// Lowers each squared distance to the best that can be had through a pixel at most `reach` away along one axis.
/// Once along the rows and once along the columns, that gives the exact distances within reach.
void Sweep(std::vector<float>& squares, PixelSize size, bool alongRows, int reach) {
    const std::vector<float> before = squares;
    const int length = alongRows ? size.width : size.height;
    const int stride = alongRows ? 1 : size.width;
    for (int index = 0; index < size.width * size.height; ++index) {
        const int place = alongRows ? index % size.width : index / size.width;
        float& best = squares[static_cast<std::size_t>(index)];
        for (int step = 1; step <= reach && float(step * step) < best; ++step) {
            const auto through = [&](int other) {
                return before[static_cast<std::size_t>(other)] + float(step * step);
            };
            if (place >= step) best = std::min(best, through(index - step * stride));
            if (place + step < length) best = std::min(best, through(index + step * stride));
        }
    }
}

/// The squared distance from each pixel to the shape, or with `inverted` to what surrounds it.
std::vector<float> SquaredDistances(const Bitmap& bitmap, bool inverted, int reach) {
    std::vector<float> squares;
    squares.reserve(bitmap.pixels.size());
    for (const Bitmap::Pixel& pixel : bitmap.pixels) {
        const int alpha = inverted ? 255 - pixel[3] : pixel[3];
        // Partial coverage tells where the edge runs inside the pixel.
        const float gap = std::max(0.f, 0.5f - float(alpha) / 255);
        squares.push_back(alpha == 0 ? Far : gap * gap);
    }
    Sweep(squares, bitmap.size, true, reach);
    Sweep(squares, bitmap.size, false, reach);
    return squares;
}

} // namespace

void ConvertToDistanceField(Bitmap& bitmap, int spread) {
    const std::vector<float> outside = SquaredDistances(bitmap, false, spread);
    const std::vector<float> inside = SquaredDistances(bitmap, true, spread);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        const float distance = std::sqrt(inside[index]) - std::sqrt(outside[index]);
        bitmap.pixels[index].fill(static_cast<std::uint8_t>(Clamp01(0.5f + distance / float(2 * spread)) * 255 + 0.5f));
    }
}

} // namespace vg
