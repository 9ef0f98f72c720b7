#include "engine/text/DistanceField.h"

#include "base/math/Math.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace vg {
namespace {

constexpr float Far = 1e6f;

/// Lowers each squared distance along one line, of `count` values `stride` apart, to the least over the line of a value
/// plus the square of its distance: the lower envelope of the parabolas rooted at the values that are near the shape,
/// found in one pass and read in another. Once along the rows and once along the columns, that gives the exact
/// squared distance to the nearest pixel, in time that doesn't grow with the spread.
class LineSweep final {
public:
    explicit LineSweep(DistanceFieldRoom& room)
        : _values(room.values), _heights(room.heights), _roots(room.roots), _starts(room.starts) {}

    void Lower(float* line, int count, int stride) {
        _values.resize(static_cast<std::size_t>(count));
        _heights.resize(static_cast<std::size_t>(count));
        _roots.resize(static_cast<std::size_t>(count));
        _starts.resize(static_cast<std::size_t>(count) + 1);
        int last = -1;
        for (int root = 0; root < count; ++root) {
            const float value = _values[Index(root)] = line[root * stride];
            if (value >= Far) continue;
            // Where this parabola comes to lie below the last of the envelope; those it covers wholly go.
            const float height = _heights[Index(root)] = value + float(root * root);
            float start = -std::numeric_limits<float>::infinity();
            while (last >= 0) {
                const int other = _roots[Index(last)];
                start = (height - _heights[Index(other)]) / float(2 * (root - other));
                if (start > _starts[Index(last)]) break;
                --last;
            }
            if (last < 0) start = -std::numeric_limits<float>::infinity();
            _roots[Index(++last)] = root;
            _starts[Index(last)] = start;
        }
        if (last < 0) return;
        _starts[Index(last + 1)] = std::numeric_limits<float>::infinity();

        for (int index = 0, piece = 0; index < count; ++index) {
            while (_starts[Index(piece + 1)] < float(index)) ++piece;
            const int root = _roots[Index(piece)];
            line[index * stride] = _values[Index(root)] + float((index - root) * (index - root));
        }
    }

private:
    static std::size_t Index(int index) { return static_cast<std::size_t>(index); }

    std::vector<float>& _values;
    /// Each value plus the square of where it lies: the crossing of two parabolas in one division.
    std::vector<float>& _heights;
    std::vector<int>& _roots;
    std::vector<float>& _starts;
};

/// The squared distance from each pixel to the shape, or with `inverted` to what surrounds it.
void SquaredDistances(const Bitmap& bitmap, bool inverted, std::vector<float>& squares, DistanceFieldRoom& room) {
    squares.clear();
    for (const Bitmap::Pixel& pixel : bitmap.pixels) {
        const int alpha = inverted ? 255 - pixel[3] : pixel[3];
        // Partial coverage tells where the edge runs inside the pixel.
        const float gap = std::max(0.f, 0.5f - float(alpha) / 255);
        squares.push_back(alpha == 0 ? Far : gap * gap);
    }
    const auto [width, height] = bitmap.size;
    LineSweep sweep(room);
    for (int row = 0; row < height; ++row)
        sweep.Lower(squares.data() + static_cast<std::size_t>(row * width), width, 1);
    for (int column = 0; column < width; ++column) sweep.Lower(squares.data() + column, height, width);
}

} // namespace

void DistanceFieldRoom::Reserve(PixelSize size) {
    const auto pixels = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    const auto line = static_cast<std::size_t>(std::max(size.width, size.height));
    outside.reserve(pixels);
    inside.reserve(pixels);
    values.reserve(line);
    heights.reserve(line);
    roots.reserve(line);
    starts.reserve(line + 1);
}

void ConvertToDistanceField(Bitmap& bitmap, int spread, DistanceFieldRoom& room) {
    // Beyond the spread the field is flat, so a distance further away, exact or not, comes to the same.
    SquaredDistances(bitmap, false, room.outside, room);
    SquaredDistances(bitmap, true, room.inside, room);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        const float distance = std::sqrt(room.inside[index]) - std::sqrt(room.outside[index]);
        bitmap.pixels[index].fill(static_cast<std::uint8_t>(Clamp01(0.5f + distance / float(2 * spread)) * 255 + 0.5f));
    }
}

void ConvertToDistanceField(Bitmap& bitmap, int spread) {
    DistanceFieldRoom room;
    room.Reserve(bitmap.size);
    ConvertToDistanceField(bitmap, spread, room);
}

} // namespace vg
