#pragma once

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine {

template <class T, void (*Free)(T*)>
struct SdlDeleter {
    void operator()(T* object) const { Free(object); }
};

template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, SdlDeleter<T, Free>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// The exception for a call into SDL that has just failed.
inline std::runtime_error SdlError(std::string_view failure) {
    return std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

/// A surface that borrows the bitmap's pixels, for SDL to read.
inline SdlSurface AsSurface(const Bitmap& bitmap) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width,
                                                         bitmap.Height, 32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
