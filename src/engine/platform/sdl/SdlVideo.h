#pragma once

#include "engine/platform/Video.h"
#include "engine/platform/sdl/SdlHandle.h"

namespace engine {

class HeadlessVideo;
struct WindowOptions;

/// A resizable window, drawn by the graphics card or, without one, in software.
class SdlVideo : public Video {
public:
    explicit SdlVideo(const WindowOptions& options);
    ~SdlVideo() override;

    PixelSize Size() const override;
    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override;
    std::unique_ptr<Texture> CreateBlankTexture(PixelSize size) override;
    void Present(const Frame& frame) override;

    /// The window's size in the units of mouse events, which on a dense display are larger than pixels.
    PixelSize SizeInPoints() const;

private:
    void PresentDrawnHere(const Frame& frame);
    void DrawOneWayUnseen();

    SdlHandle<SDL_Window, SDL_DestroyWindow> _window;
    /// None where SDL can only draw in software: then the frames are drawn straight into the window's own pixels.
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    /// Makes the textures for those frames.
    std::unique_ptr<HeadlessVideo> _drawer;
    /// The frame, for a window whose pixels are laid out otherwise than the game's.
    Bitmap _picture;
    bool _hasPresented = false;
    int _waysDrawn = 0;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _sample;
};

}  // namespace engine
