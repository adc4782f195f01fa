#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Video.h"
#include "engine/render/Qoi.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A texture that is read when it is first drawn, and let go once it has been off the screen for a while.
class TexturePage {
public:
    TexturePage(Vec2 size, bool opaque, std::function<void(const StripSink&)> read)
        : Size(size), IsOpaque(opaque), Read(std::move(read)) {}

    const Texture& Acquire(Video& video);
    void ReleaseIfIdle();

    const Vec2 Size;
    const bool IsOpaque;
    const std::function<void(const StripSink&)> Read;

private:
    std::unique_ptr<Texture> _texture;
    int _idleFrames = 0;
};

/// The baked sprites, as Atlas/index.txt lists them. There is one for each run.
class Atlas {
public:
    Atlas();

    Sprite Find(std::string_view name) const;
    Sprite Recolour(const AtlasEntry& source, Hsv change);

    /// Once for each frame drawn.
    void ReleaseIdlePages();

private:
    void ReadRecord(const std::vector<std::string_view>& words);
    Sprite Add(AtlasEntry entry);

    std::deque<TexturePage> _pages;
    std::map<std::string, AtlasEntry, std::less<>> _entries;
};

}  // namespace engine
