#pragma once

#include "engine/platform/headless/HeadlessVideo.h"

/// The headless screen, counting the textures made, so that a test can tell which frames put a page on the video.
class CountingVideo : public engine::HeadlessVideo {
public:
    using HeadlessVideo::HeadlessVideo;

    std::unique_ptr<engine::Texture> CreateTexture(engine::Bitmap bitmap) override {
        ++Made;
        return HeadlessVideo::CreateTexture(std::move(bitmap));
    }

    int Made = 0;
};
