/*
 * Loads pictures through SDL_image into rows of RGBA pixels, and saves them as PNG.
 */
#include "engine/platform/Bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/platform/sdl/SdlHandle.h"

namespace engine {

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    SdlSurface surface(IMG_Load(file.c_str()));
    // The bytes must lie in Pixel's order to be copied as they are. A failed conversion leaves
    // null, which the check below also catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw SdlError(file.string());

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows are copied singly because the pitch may include padding.
        const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.Width * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(AsSurface(*this).get(), file.c_str()) != 0) throw SdlError(file.string());
}

}  // namespace engine
