#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/platform/Viewport.h"

namespace engine {

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, in rows from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }

    /// Both throw with the file's name and the reason.
    static Bitmap Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
