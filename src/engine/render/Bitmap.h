#pragma once

#include "engine/render/Screen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    PixelSize size;
    std::vector<Pixel> pixels;

    static Bitmap Filled(PixelSize size, Pixel pixel);
    /// Rasterises a document at a width, keeping its proportions. Throws when it can't be drawn.
    static Bitmap FromSvg(std::string_view svg, int width);
    /// The same into this bitmap, whose memory is reused as far as it goes.
    void RasteriseSvg(std::string_view svg, int width);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.width + x)]; }

    /// Throws when the file can't be written.
    void SavePng(const std::string& path) const;
};

} // namespace vg
