/*
 * Draws a sprite or a plain colour as one quad, as nine cells or as tiles, by the mode. Sizes and
 * borders are measured on the sprite as it was set, while its recoloured look is what is drawn, so
 * both must be renewed together through SetSprite. Draw takes its area from Bounds, and cells and
 * tiles pass through one helper that cuts them to what is shown.
 */
#include "engine/render/Image.h"

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Image> registerImage{"Image"};

namespace {

/// Draws what lies within `shown` of a piece of a sprite.
void DrawPiece(DrawList& list, Sprite sprite, const Rect& piece, const Rect& uv, const Rect& shown, Color color) {
    const Rect visible = piece.Intersection(shown);
    if (visible.IsEmpty()) return;
    // The cut moves the texture along instead of squeezing it: a piece from 0 to 10 shown up to 4
    // ends at 0.4 of its uv.
    const auto uvAt = [&](Vec2 point) { return uv.PointAt((point - piece.Min) / piece.Size()); };
    list.AddQuad(sprite, visible, {uvAt(visible.Min), uvAt(visible.Max)}, color);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    // Comes before the mode is read, so that a mode given in the template wins over this one.
    if (fields.Has("fill") || fields.Has("fillMethod")) _mode = ImageMode::Filled;
    fields("sprite", _sprite);
    fields("mode", _mode);
    fields("fill", _fill);
    fields("fillMethod", _fillMethod);
    fields("borderScale", _borderScale);
    fields("keepAspect", _keepAspect);
    fields("cover", _cover);
    fields("flipX", _flipX);
    fields("flipY", _flipY);
    // The field was written directly, so the recoloured look and its page still have to follow.
    SetSprite(_sprite);
}

void Image::SetSprite(Sprite sprite) {
    _sprite = sprite;
    _recoloured = sprite.Recoloured(_hsv);
    // A look made in the run, as a button's grey, is chosen by code often just before it shows: it is made on a
    // worker from now, and kept while the image has it.
    _recolouredPages.reset();
    // Nothing is prepared for a sprite that the change leaves as it is, or for a page that already
    // has its texture.
    if (_recoloured && _recoloured != _sprite && !_recoloured.Entry().Page->HasTexture())
        _recolouredPages = PerRun<Atlas>().Prepare({_recoloured.Entry().Page});
}

void Image::AddPages(std::vector<TexturePage*>& pages) const {
    if (!_recoloured) return;
    TexturePage* page = _recoloured.Entry().Page;
    if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
}

void Image::SetHsv(Hsv change) {
    _hsv = change;
    // Starts again from the sprite as set, so changes replace one another and do not pile up.
    SetSprite(_sprite);
}

Rect Image::Bounds() const {
    const Node& node = GetNode();
    const Vec2 native = _sprite.Size();
    // A sprite of 100 by 40 with its pivot at (0.5, 0) reaches from (-50, 0) to (50, 40).
    if (node.Size() == Vec2(0)) return {-native * node.Pivot(), native * (1.0f - node.Pivot())};

    const Rect area = node.LocalRect();
    if (!_sprite || !(_keepAspect || _cover)) return area;
    const Vec2 fit = area.Size() / native;
    // For a native 50 by 50 in an area of 200 by 100 the fits are 4 and 2: keeping the aspect
    // gives 100 by 100, covering gives 200 by 200, beyond the node. Cover wins if both are set.
    return Rect::Around(area.Center(), native * (_cover ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y)));
}

void Image::Draw(DrawList& list) const {
    const Rect area = Bounds();
    if (Alpha() <= 0 || area.IsEmpty() || !list.IsVisible(area)) return;
    if (_flipX || _flipY) {
        const Vec2 mirror(_flipX ? -1 : 1, _flipY ? -1 : 1);
        // Mirrors about the centre: with the centre at x 30 the offset is 60, so x 10 lands on 50.
        // The area maps onto itself, so the visibility test above still holds.
        list.SetTransform(list.Transform() * Affine::From(area.Center() * (1.0f - mirror), 0, mirror));
    }
    list.SetGradient(GetGradient(), area);

    if (_mode == ImageMode::Filled) {
        DrawSliced(list, area, FilledShare(area));
    } else if (_mode == ImageMode::Tiled && _sprite) {
        DrawTiled(list, area);
    } else if (_mode == ImageMode::Sliced && _sprite.Slices() != Borders{}) {
        DrawSliced(list, area, area);
    } else {
        list.AddQuad(_recoloured, area, GetColor());
    }
}

Rect Image::FilledShare(const Rect& area) const {
    const Vec2 share = _fillMethod == FillMethod::Horizontal ? Vec2(_fill, 1) : Vec2(1, _fill);
    // A horizontal fill of 0.25 in an area from 0 to 200 shows what lies left of 50.
    return {area.Min, area.PointAt(share)};
}

void Image::DrawSliced(DrawList& list, const Rect& area, const Rect& shown) const {
    const Borders& slices = _sprite.Slices();
    const Vec2 low(slices.Left, slices.Bottom), high(slices.Right, slices.Top);
    // A plain colour has no size to divide by.
    const Vec2 native = _sprite ? _sprite.Size() : Vec2(1);

    // Where the borders do not fit they all shrink alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 and 20 in a width of 30 give a room of 0.75, so each shrinks to 15 and the
    // middle column vanishes.
    const float scale = std::min({_borderScale, room.x, room.y});
    const Vec2 cuts[] = {area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    // Taken from the unscaled borders, so each cell shows the same part of the sprite at any
    // scale.
    const Vec2 uvs[] = {Vec2(0), low / native, 1.0f - high / native, Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawPiece(list, _recoloured, cell(cuts), cell(uvs), shown, GetColor());
        }
    }
}

void Image::DrawTiled(DrawList& list, const Rect& area) const {
    const Vec2 tile = _sprite.Size();
    if (tile.x <= 0 || tile.y <= 0) {
        return;  // an empty sprite would never fill the area
    }
    // Tiles of 40 in a width of 100 start at 0, 40 and 80, and DrawPiece cuts the last in half.
    for (float y = area.Min.y; y < area.Max.y; y += tile.y) {
        for (float x = area.Min.x; x < area.Max.x; x += tile.x) {
            DrawPiece(list, _recoloured, {{x, y}, Vec2(x, y) + tile}, WholeSprite, area, GetColor());
        }
    }
}

}  // namespace engine
