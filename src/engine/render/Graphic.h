#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class TexturePage;

class DrawList;

/// Two colours that multiply a graphic: from its top to its bottom, or from left to right.
struct Gradient {
    Color From;
    Color To;
    bool Horizontal = false;

    bool operator==(const Gradient&) const = default;
};

/// "#from #to", with "horizontal" after them if it is.
void ParseField(std::string_view text, Gradient& gradient);

/// A slanted band of light across a graphic. Both numbers are fractions of its rectangle; a width of 0 is no shine.
struct Shine {
    float Location = 0;
    float Width = 0;
};

/// A component that draws. Those of one node are drawn in their order, before the node's children.
class Graphic : public Component {
public:
    Graphic() : Component(DrawRole::Graphic) {}

    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Multiplies all that the graphic draws and leaves its own colours as they are: for dimming and greying.
    Color Shade() const { return _shade; }
    void SetShade(Color shade) { _shade = shade; }

    const std::optional<Gradient>& GetGradient() const { return _gradient; }
    void SetGradient(std::optional<Gradient> gradient) { _gradient = gradient; }

    bool IsAdditive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }

    /// From 0, the plain look, to 1, glaring.
    float Flash() const { return _flash; }
    void SetFlash(float amount) { _flash = amount; }

    Shine GetShine() const { return _shine; }
    void SetShine(float location, float width) { _shine = {location, width}; }

    /// Whether the node's rectangle stops touches. Off unless a template says `raycast="true"`.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The size that the content asks of a layout, given at most `width` (0 for any).
    virtual Vec2 PreferredSize(float /*width*/ = 0) const { return Vec2(0); }
    /// The rectangle that is drawn into, in the node's space.
    virtual Rect Bounds() const { return GetNode().LocalRect(); }

    /// Adds the shapes, in the node's space. The list applies alpha, shade, clipping, flash and shine; the colour and
    /// the gradient are the graphic's to apply. It may be called several times in a frame, or not at all.
    virtual void Draw(DrawList& list) const = 0;
    /// Adds the atlas pages that it draws from, so that they can be made ready before it shows.
    virtual void AddPages(std::vector<TexturePage*>& /*pages*/) const {}
    /// Has what it draws as it stands, beyond its pages, made ahead on a worker, as a label's glyphs, at
    /// `pixelsPerUnit` on the screen. Whether all of it is made.
    virtual bool MakeReady(float /*pixelsPerUnit*/) const { return true; }

private:
    Color _color;
    Color _shade;
    std::optional<Gradient> _gradient;
    Shine _shine;
    float _flash = 0;
    bool _additive = false;
    bool _raycastTarget = false;
};

/// Clips what is drawn, and touched, at and below its node to the bounds of the node's rectangle.
class Mask : public Component {
public:
    Mask() : Component(DrawRole::Mask) {}
};

}  // namespace engine
