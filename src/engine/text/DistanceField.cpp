#include "engine/text/DistanceField.h"

#include "base/math/Math.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vg {
namespace {

constexpr float Far = 1e6f;

/// Lowers each squared distance to the best that can be had through a pixel at most `reach` away along one axis.
/// Once along the rows and once along the columns, that gives the exact distances within reach. A step whose square is
/// no less than the best so far lowers nothing, and nor does a pixel far from the shape: so each step is taken along
/// whole rows at a time, from the run of each row that lies near the shape.
void Sweep(std::vector<float>& squares, PixelSize size, bool alongRows, int reach) {
    const std::vector<float> before = squares;
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    // Where each row's near pixels begin and end; an empty run for a row that has none.
    std::vector<std::pair<std::size_t, std::size_t>> near(height, {0, 0});
    const auto isNear = [](float square) { return square < Far; };
    for (std::size_t row = 0; row < height; ++row) {
        const float* from = before.data() + row * width;
        const float* first = std::find_if(from, from + width, isNear);
        if (first == from + width) continue;
        const auto last = std::find_if(std::reverse_iterator(from + width), std::reverse_iterator(first), isNear);
        near[row] = {static_cast<std::size_t>(first - from), static_cast<std::size_t>(last.base() - from)};
    }
    // Lowers `count` squares from `best` on by those from `from` on, `cost` further away.
    const auto lower = [](float* best, const float* from, std::size_t count, float cost) {
        for (std::size_t index = 0; index < count; ++index) best[index] = std::min(best[index], from[index] + cost);
    };
    for (std::size_t step = 1; step <= static_cast<std::size_t>(reach); ++step) {
        const auto cost = static_cast<float>(step * step);
        for (std::size_t row = 0; row < height; ++row) {
            float* best = squares.data() + row * width;
            if (alongRows) {
                // From each near pixel of the row to the one `step` after it, and to the one `step` before it.
                const auto [first, end] = near[row];
                const float* from = before.data() + row * width;
                if (first + step < width)
                    lower(best + first + step, from + first, std::min(end, width - step) - first, cost);
                if (const std::size_t start = std::max(first, step); start < end)
                    lower(best + start - step, from + start, end - start, cost);
            } else {
                // From the near pixels of the rows `step` above and below.
                for (const std::size_t source : {row - step, row + step}) {
                    if (source >= height) continue; // above the first row too, having wrapped round
                    const auto [first, end] = near[source];
                    lower(best + first, before.data() + source * width + first, end - first, cost);
                }
            }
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
