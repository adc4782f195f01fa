#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/Bitmap.h"

namespace engine {

/// A glyph as white pixels whose alpha is its coverage.
struct GlyphBitmap {
    Bitmap Picture;
    int Left = 0;  ///< From the pen to the picture's left edge.
    int Top = 0;   ///< From the baseline up to the picture's top edge.
};

/// One font file. Metrics are unhinted and in ems, so a text breaks into the same lines in every window.
class FontFace {
public:
    /// Throws when the file cannot be read.
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// Draws a glyph at `em` pixels to the em, grown on every side by `spread` pixels. On the main thread only.
    GlyphBitmap Rasterise(char32_t character, int em, float spread) const;

    using Painter = std::function<GlyphBitmap(char32_t character, int em, float spread)>;
    /// Rasterise for other threads: it draws with a file of its own, one glyph at a time, so that the main thread
    /// draws meanwhile. It may outlive the face.
    Painter PainterForWorkers() const;

private:
    struct Handles;
    struct WorkerHandles;
    std::unique_ptr<Handles> _handles;
    std::shared_ptr<WorkerHandles> _workerHandles;
};

}  // namespace engine
