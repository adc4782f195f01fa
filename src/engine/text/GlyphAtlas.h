#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/Video.h"

namespace engine {

class FontFace;

/// The glyphs drawn so far, packed in rows onto textures. There is one for each run.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* Page = nullptr;
        Rect Area;  ///< In ems from the pen, y up.
        Rect Uv;    ///< From the page's top left.
    };

    /// The glyph, grown by `spread` ems, in a resolution that suits `pixelsPerEm` on the screen, and that is no coarser
    /// than the screen where the text is shown `magnified` times as large as that.
    const Entry& Get(Video& video, const FontFace& face, char32_t character, float pixelsPerEm, float spread,
                     float magnified = 1);

private:
    struct Key {
        const FontFace* Face;
        char32_t Character;
        int Em;
        int SpreadQuarters;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return key.Character * 65599u + key.Em * 257u + key.SpreadQuarters; }
    };

    Entry Add(Video& video, const Key& key);
    void MakeRoom(Video& video, int width, int height);

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    int _freeX = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace engine
