/*
 * Checks the quick distance field against a slow one worked out pixel by pixel from its
 * definition. Each shape is drawn on an empty bitmap, the expected field is taken from it first,
 * and then the bitmap is converted in place and compared byte for byte.
 */
#include "engine/text/DistanceField.h"

#include "base/math/Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vg {
namespace {

constexpr int Spread = 4;

/// The field by its definition: to each pixel, the nearest covered pixel within the spread along both axes, the
/// partly covered ones counting as nearer by what they cover.
Bitmap ExpectedField(const Bitmap& coverage) {
    const auto squaredDistance = [&](int x, int y, bool inverted) {
        // Stands for nothing found within reach. A pixel's own alpha or its inverse is above zero,
        // so at most one of the two searches ends with this value, and the result clamps to 0 or
        // 255.
        float best = 1e6f;
        for (int dx = -Spread; dx <= Spread; ++dx)
            for (int dy = -Spread; dy <= Spread; ++dy) {
                const int fromX = x + dx, fromY = y + dy;
                if (fromX < 0 || fromY < 0 || fromX >= coverage.size.width || fromY >= coverage.size.height) continue;
                const int alpha = inverted ? 255 - coverage.At(fromX, fromY)[3] : coverage.At(fromX, fromY)[3];
                if (alpha == 0) continue;
                // An alpha of 40 gives a gap of about 0.34; from half covered upwards the gap is
                // zero.
                const float gap = std::max(0.f, 0.5f - float(alpha) / 255);
                best = std::min(best, gap * gap + float(dx * dx) + float(dy * dy));
            }
        return best;
    };
    Bitmap field = coverage;
    for (int y = 0; y < coverage.size.height; ++y)
        for (int x = 0; x < coverage.size.width; ++x) {
            // Positive inside the shape, negative outside. A lone covered dot is 1 from the
            // nearest uncovered pixel, so it gets 0.5 + 1/8, stored as 159, and the pixel beside
            // it gets 0.5 - 1/8, stored as 96.
            const float distance = std::sqrt(squaredDistance(x, y, true)) - std::sqrt(squaredDistance(x, y, false));
            field.At(x, y).fill(static_cast<std::uint8_t>(Clamp01(0.5f + distance / float(2 * Spread)) * 255 + 0.5f));
        }
    return field;
}

TEST(DistanceField, IsTheNearestEdgeWithinTheSpreadWhereverTheShapeLies) {
    struct Case {
        std::string name;
        PixelSize size;
        void (*draw)(Bitmap&);
    };
    const Case cases[] = {
        {"nothing", {9, 7}, [](Bitmap&) {}},
        {"everything", {6, 6}, [](Bitmap& bitmap) { bitmap = Bitmap::Filled(bitmap.size, {0, 0, 0, 255}); }},
        {"a dot far from the edges", {21, 17}, [](Bitmap& bitmap) { bitmap.At(10, 8)[3] = 255; }},
        {"a corner and a faint pixel",
         {13, 11},
         [](Bitmap& bitmap) {
             bitmap.At(0, 0)[3] = 255;
             bitmap.At(12, 10)[3] = 40;
         }},
        {"a bar across the whole width, softly edged",
         {16, 9},
         [](Bitmap& bitmap) {
             for (int x = 0; x < 16; ++x) {
                 bitmap.At(x, 4)[3] = 255;
                 bitmap.At(x, 5)[3] = 128;
             }
         }},
        {"a ring, taller than wide",
         {7, 19},
         [](Bitmap& bitmap) {
             for (int y = 3; y < 16; ++y)
                 for (int x = 1; x < 6; ++x)
                     if (x == 1 || x == 5 || y == 3 || y == 15) bitmap.At(x, y)[3] = 200;
         }},
    };
    for (const Case& shape : cases) {
        Bitmap bitmap = Bitmap::Filled(shape.size, {});
        shape.draw(bitmap);
        const Bitmap expected = ExpectedField(bitmap);
        ConvertToDistanceField(bitmap, Spread);
        EXPECT_EQ(bitmap.pixels, expected.pixels) << shape.name;
    }
}

} // namespace
} // namespace vg
