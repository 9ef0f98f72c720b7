/*
 * Turns SVG text into tightly packed premultiplied pixels through SDL_image, and writes pixels out
 * as PNG. A decoded surface lives only long enough for its rows to be copied; alpha is then
 * multiplied in, in place. SDL failures leave as an Error carrying SDL's message.
 */
#include "engine/render/Bitmap.h"

#include "base/Error.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace vg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void Premultiply(Bitmap::Pixel& pixel) {
    // Most pixels of a picture are either clear or solid.
    if (pixel[3] == 255) return;
    if (pixel[3] == 0) {
        pixel = {};
        return;
    }
    // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain division
    // gives 100.
    for (std::size_t channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
}

} // namespace

Bitmap Bitmap::Filled(PixelSize size, Pixel pixel) {
    return {size, std::vector(static_cast<std::size_t>(size.width * size.height), pixel)};
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width) {
    Bitmap bitmap;
    bitmap.RasteriseSvg(svg, width);
    return bitmap;
}

void Bitmap::RasteriseSvg(std::string_view svg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(stream, width, 0), SDL_FreeSurface);
    // The stream only wraps the text, and the loader leaves it open, so it is closed here before a
    // failure can throw.
    SDL_RWclose(stream);
    if (!surface) throw Error("{}", SDL_GetError());

    // Filled row by row rather than cleared first: a large picture has a million pixels.
    size = {surface->w, surface->h};
    // Clearing keeps the capacity, so a bitmap used again allocates only for a larger picture.
    pixels.clear();
    pixels.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    // Rows start a pitch apart, which may exceed the width in bytes.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const std::byte*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    for (Pixel& pixel : pixels) Premultiply(pixel);
}

// The surface borrows the pixels, and freeing it leaves them alone.
void Bitmap::SavePng(const std::string& path) const {
    // The surface only reads these pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.width, size.height,
                                                             32, size.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("can't write {}: {}", path, SDL_GetError());
}

} // namespace vg
