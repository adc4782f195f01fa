#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/FontFace.h"
#include "engine/platform/Video.h"
#include "engine/render/PageReader.h"

namespace engine {

class FontFace;

/// The glyphs drawn so far, packed in rows onto textures. There is one for each run. A screen about to show has the
/// glyphs of its texts drawn ahead on the atlas's workers (`Ready`); a frame that draws one before it is made draws
/// it there and then, so what a frame shows never waits for the workers.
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
    /// Has the glyph that Get would answer drawn on a worker, unless it is drawn or on its way. Whether it is drawn.
    bool Ready(const FontFace& face, char32_t character, float pixelsPerEm, float spread);
    /// Takes the glyphs that the workers have finished, once a frame, so that they wait for no frame. Each goes on the
    /// video when a frame first draws it, where it would have gone had that frame drawn it.
    void TakeFinished();
    /// How many glyphs have been drawn in a frame rather than ahead.
    int DrawnInAFrame() const { return _drawnInAFrame; }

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

    /// A glyph being drawn on a worker: the picture comes through the reader, where it goes beside it.
    struct Coming {
        struct Placement {
            int Left = 0, Top = 0;
        };
        PageReader::Reading Picture;
        std::shared_ptr<Placement> Place;
    };

    Key KeyFor(const FontFace& face, char32_t character, float pixelsPerEm, float spread, float magnified) const;
    void Take(const Key& key, Coming& coming);
    Entry Add(Video& video, const Key& key);
    Entry Place(Video& video, const GlyphBitmap& glyph, int em);
    void MakeRoom(Video& video, int width, int height);

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::unordered_map<Key, Coming, KeyHash> _coming;
    /// Drawn ahead, and not yet by a frame: only the coverage, a quarter of the picture, is kept meanwhile.
    struct Made {
        std::vector<uint8_t> Coverage;
        int Width = 0, Left = 0, Top = 0;
    };
    std::unordered_map<Key, Made, KeyHash> _made;
    int _drawnInAFrame = 0;
    std::vector<std::unique_ptr<Texture>> _pages;
    int _freeX = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace engine
