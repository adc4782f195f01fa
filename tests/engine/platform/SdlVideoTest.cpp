#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlVideo.h"

namespace engine {
namespace {

constexpr PixelSize WindowSize{540, 960};
constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

/// A window of the dummy video driver, where SDL can only draw in software.
class SdlVideoTest : public testing::Test {
protected:
    SdlVideoTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("There is no display");
    }
    ~SdlVideoTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Red on the left half of the window, blue on the right.
    static Frame Halves() {
        Frame frame;
        const auto quad = [&](float left, float right, Pixel colour) {
            const Vec2 corners[] = {{left, 0}, {right, 0}, {right, 960}, {left, 0}, {right, 960}, {left, 960}};
            frame.Batches.push_back({.FirstVertex = frame.Vertices.size(), .VertexCount = 6});
            for (const Vec2 corner : corners) frame.Vertices.push_back({corner, colour, {0, 0}});
        };
        quad(0, 270, Red);
        quad(270, 540, Blue);
        return frame;
    }

    static Pixel WindowPixel(SDL_Window* window, int x, int y) {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const char*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        Pixel pixel{.A = 255};
        SDL_GetRGB(value, surface->format, &pixel.R, &pixel.G, &pixel.B);
        return pixel;
    }

    static size_t BytesAllocated() {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }
};

TEST_F(SdlVideoTest, WithoutAGraphicsCardFramesAreDrawnIntoTheWindowsOwnPixels) {
    const size_t before = BytesAllocated();
    SdlVideo video({.Title = "Pawlora", .Size = WindowSize});
    EXPECT_EQ(video.Size().Width, WindowSize.Width);
    const Frame frame = Halves();
    for (int shown = 0; shown < 3; ++shown) video.Present(frame);

    // The window's pixels are the only picture of it: no second one to draw in, nor a texture to show that.
    const size_t picture = static_cast<size_t>(WindowSize.Width) * WindowSize.Height * sizeof(Pixel);
    EXPECT_LT(BytesAllocated() - before, picture * 3 / 2);

    SDL_Window* const window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowPixel(window, 100, 480), Red);
    EXPECT_EQ(WindowPixel(window, 440, 480), Blue);
}

TEST_F(SdlVideoTest, AResizedWindowIsDrawnInItsNewPixels) {
    SdlVideo video({.Title = "Pawlora", .Size = WindowSize});
    SDL_Window* const window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    const Frame frame = Halves();
    video.Present(frame);
    // SDL makes the window's pixels anew at each new size, and the old ones are gone.
    for (const PixelSize size : {PixelSize{300, 500}, PixelSize{600, 1000}}) {
        SDL_SetWindowSize(window, size.Width, size.Height);
        EXPECT_EQ(video.Size().Width, size.Width);
        video.Present(frame);
        EXPECT_EQ(WindowPixel(window, 100, size.Height / 2), Red);
        EXPECT_EQ(WindowPixel(window, 280, size.Height / 2), Blue);
    }
}

}  // namespace
}  // namespace engine
