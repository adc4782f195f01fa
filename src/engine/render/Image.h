#pragma once

#include <memory>

#include <algorithm>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

class PageHolding;

enum class ImageMode {
    Sliced,  ///< The borders keep their width. A sprite without borders is stretched.
    Tiled,   ///< Repeated at its own size, from the bottom left.
    Filled   ///< Only a share is shown, as a bar. Borders keep their width.
};

/// From the left, or from the bottom.
enum class FillMethod { Horizontal, Vertical };

/// A sprite, or a plain colour, in the node's rectangle. On a node without a size the sprite has its own.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Named(name)); }
    /// Recolours this sprite and later ones.
    void SetHsv(Hsv change);

    /// From 0 to 1; it shows in the mode `Filled`.
    float Fill() const { return _fill; }
    void SetFill(float share) { _fill = share > 0 ? std::min(share, 1.0f) : 0; }

    Vec2 PreferredSize(float /*width*/ = 0) const override { return _sprite.Size(); }
    Rect Bounds() const override;
    void Draw(DrawList& list) const override;
    void AddPages(std::vector<TexturePage*>& pages) const override;

private:
    void DrawSliced(DrawList& list, const Rect& area, const Rect& shown) const;
    void DrawTiled(DrawList& list, const Rect& area) const;
    Rect FilledShare(const Rect& area) const;

    Sprite _sprite;
    Sprite _recoloured;
    /// The page of a look made in the run, while a worker makes it and for as long as the image has it.
    std::shared_ptr<PageHolding> _recolouredPages;
    Hsv _hsv;
    ImageMode _mode = ImageMode::Sliced;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fill = 1;
    float _borderScale = 1;
    bool _keepAspect = false;
    bool _cover = false;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
