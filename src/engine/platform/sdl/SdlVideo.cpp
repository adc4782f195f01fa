#include "engine/platform/sdl/SdlVideo.h"

#include <span>
#include <utility>

#include "engine/platform/headless/HeadlessVideo.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

namespace {

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, int width, int height)
        : _handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
        if (!_handle) throw SdlError("Cannot create a texture");
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    void Update(int x, int y, const Bitmap& area) override {
        const SDL_Rect target{x, y, area.Width, area.Height};
        SDL_UpdateTexture(Handle(), &target, area.Pixels.data(), area.Width * sizeof(Pixel));
    }

    SDL_Texture* Handle() const { return _handle.get(); }

private:
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _handle;
};

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

/// Where a window's four-byte pixels keep their colours, if they keep them as the game's do or with red and blue
/// trading places.
enum class PixelLayout { Game, BlueFirst, Other };

PixelLayout LayoutOf(const SDL_PixelFormat& format) {
    if (format.BytesPerPixel != sizeof(Pixel)) return PixelLayout::Other;
    const auto byte = [](Uint32 mask) {
        for (int index = 0; index < 4; ++index) {
            const int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? index * 8 : (3 - index) * 8;
            if (mask == Uint32{0xFF} << shift) return index;
        }
        return -1;
    };
    const int red = byte(format.Rmask), green = byte(format.Gmask), blue = byte(format.Bmask);
    if (green != 1) return PixelLayout::Other;
    if (red == 0 && blue == 2) return PixelLayout::Game;
    if (red == 2 && blue == 0) return PixelLayout::BlueFirst;
    return PixelLayout::Other;
}

/// The largest portrait window, up to 540 x 960, that leaves room on the desktop for its title bar.
PixelSize DefaultWindowSize() {
    SDL_Rect desktop;
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::clamp(desktop.h - 48, 480, 960) : 960;
    return {height * 9 / 16, height};
}

}  // namespace

SdlVideo::SdlVideo(const WindowOptions& options) {
    const PixelSize size = options.Size.value_or(DefaultWindowSize());
    // Asking for OpenGL at once spares SDL from making the window a second time for the renderer.
    for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.Width, size.Height, api | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (_window) break;
    }
    if (!_window) throw SdlError("Cannot open a window");
    if (std::filesystem::exists(options.Icon)) {
        SDL_SetWindowIcon(_window.get(), AsSurface(Bitmap::Load(options.Icon)).get());
    }
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) throw SdlError("Cannot draw in the window");
    // SDL's software renderer reads through an uninitialised value when it draws some tinted textured triangles, and
    // does not filter their textures: without a graphics card the game draws its triangles itself, straight into the
    // window's own pixels, which spares a picture of the whole window and a texture to show it with.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0 && info.name == std::string_view("software")) {
        _renderer.reset();
        _drawer = std::make_unique<HeadlessVideo>(Size());
    }
}

SdlVideo::~SdlVideo() = default;

PixelSize SdlVideo::Size() const {
    PixelSize size;
    if (_renderer) {
        SDL_GetRendererOutputSize(_renderer.get(), &size.Width, &size.Height);
    } else {
        SDL_GetWindowSizeInPixels(_window.get(), &size.Width, &size.Height);
    }
    return size;
}

PixelSize SdlVideo::SizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.Width, &size.Height);
    return size;
}

std::unique_ptr<Texture> SdlVideo::CreateTexture(Bitmap bitmap) {
    if (_drawer) return _drawer->CreateTexture(std::move(bitmap));
    auto texture = CreateBlankTexture({bitmap.Width, bitmap.Height});
    texture->Update(0, 0, bitmap);
    return texture;
}

std::unique_ptr<Texture> SdlVideo::CreateBlankTexture(PixelSize size) {
    if (_drawer) return _drawer->CreateBlankTexture(size);
    return std::make_unique<SdlTexture>(_renderer.get(), size.Width, size.Height);
}

void SdlVideo::Present(const Frame& frame) {
    if (_drawer) return PresentDrawnHere(frame);
    SDL_Renderer* renderer = _renderer.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The first picture comes as soon as it can.
    if (std::exchange(_hasPresented, true)) DrawOneWayUnseen();
    for (const Frame::Batch& batch : frame.Batches) {
        SDL_Texture* texture = batch.Source ? static_cast<const SdlTexture*>(batch.Source)->Handle() : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, ToSdl(batch.Blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, ToSdl(batch.Blend));
        }
        const Frame::Vertex& first = frame.Vertices[batch.FirstVertex];
        constexpr int stride = sizeof(Frame::Vertex);
        SDL_RenderGeometryRaw(renderer, texture, &first.Position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.Tint), stride, &first.Uv.x, stride,
                              static_cast<int>(batch.VertexCount), nullptr, 0, 0);
    }
    SDL_RenderPresent(renderer);
}

// A graphics driver makes ready what it needs for a way of drawing, such as a plain colour blended over what is there,
// only when it is first asked to draw that way, and without a graphics card that takes several milliseconds: it fell to
// the frame in which a screen first drew that way. So each way that frames use is drawn once ahead, one a frame after
// the first picture, as a black corner pixel over the black that the frame has just been cleared to.
void SdlVideo::DrawOneWayUnseen() {
    struct Way {
        bool Textured;
        SDL_BlendMode Blend;
    };
    // A plain colour is never drawn opaque: the draw list counts only an opaque page as such.
    constexpr Way Ways[] = {{false, SDL_BLENDMODE_BLEND},
                            {false, SDL_BLENDMODE_ADD},
                            {true, SDL_BLENDMODE_BLEND},
                            {true, SDL_BLENDMODE_NONE},
                            {true, SDL_BLENDMODE_ADD}};
    if (_waysDrawn >= std::ssize(Ways)) return;
    const Way& way = Ways[_waysDrawn++];
    SDL_Renderer* renderer = _renderer.get();
    if (way.Textured && !_sample) {
        // Made as the atlas's pages are, whose sides are seldom powers of two.
        const Bitmap black(3, 3, Pixel{0, 0, 0, 255});
        _sample.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3));
        if (!_sample) return;
        SDL_SetTextureScaleMode(_sample.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(_sample.get(), nullptr, black.Pixels.data(), black.Width * sizeof(Pixel));
    }
    SDL_Texture* texture = way.Textured ? _sample.get() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, way.Blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, way.Blend);
    }
    const float corner[] = {0, 0, 2, 0, 0, 2}, uv[] = {0, 0, 1, 0, 0, 1};
    const SDL_Color black[] = {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}};
    SDL_RenderGeometryRaw(renderer, texture, corner, 2 * sizeof(float), black, sizeof(SDL_Color), uv, 2 * sizeof(float),
                          3, nullptr, 0, 0);
}

void SdlVideo::PresentDrawnHere(const Frame& frame) {
    // SDL makes the window's pixels anew when its size has changed.
    SDL_Surface* const window = SDL_GetWindowSurface(_window.get());
    if (!window) throw SdlError("Cannot draw in the window");
    if (window->w <= 0 || window->h <= 0) return;
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) throw SdlError("Cannot draw in the window");
    const PixelLayout layout = LayoutOf(*window->format);
    if (layout == PixelLayout::Other || window->pitch % sizeof(Pixel) != 0) {
        if (_picture.Width != window->w || _picture.Height != window->h) _picture = Bitmap(window->w, window->h);
        HeadlessVideo::Draw(frame, {_picture.Pixels.data(), _picture.Width, _picture.Height, _picture.Width});
        SDL_ConvertPixels(window->w, window->h, SDL_PIXELFORMAT_RGBA32, _picture.Pixels.data(),
                          _picture.Width * static_cast<int>(sizeof(Pixel)), window->format->format, window->pixels,
                          window->pitch);
    } else {
        const Canvas canvas{static_cast<Pixel*>(window->pixels), window->w, window->h,
                            window->pitch / static_cast<int>(sizeof(Pixel))};
        HeadlessVideo::Draw(frame, canvas);
        if (layout == PixelLayout::BlueFirst) {
            for (int y = 0; y < canvas.Height; ++y) {
                for (Pixel& pixel : std::span(&canvas.At(0, y), canvas.Width)) std::swap(pixel.R, pixel.B);
            }
        }
    }
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
    SDL_UpdateWindowSurface(_window.get());
}

}  // namespace engine
