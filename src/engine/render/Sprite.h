#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class TexturePage;

/// The widths of a nine-slice's unstretched edges.
struct Borders {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A change of colour: the hue turns by so many degrees, and the other two multiply.
struct Hsv {
    float Hue = 0, Saturation = 1, Value = 1;

    static constexpr Hsv Grey() { return {0, 0, 1}; }
    bool operator==(const Hsv&) const = default;
};

struct AtlasEntry {
    std::string Name;
    TexturePage* Page = nullptr;
    Rect Texels;  ///< From the page's top left.
    Vec2 Size{0};
    Borders Slices;
};

/// A handle to a picture of the atlas, or to none. It is cheap to copy and good for the whole run.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const AtlasEntry& entry) : _entry(&entry) {}

    /// By a name such as "ui/panel". An empty name is no sprite; so is an unknown one, which is logged as an error.
    static Sprite Named(std::string_view name);
    /// The same without the error.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Entry().Name; }
    /// In canvas units.
    Vec2 Size() const { return Entry().Size; }
    const Borders& Slices() const { return Entry().Slices; }
    const AtlasEntry& Entry() const;

    /// Each different result takes a texture of its own, so this is for a few fixed looks and not for animation.
    Sprite Recoloured(Hsv change) const;

private:
    const AtlasEntry* _entry = nullptr;
};

void ParseField(std::string_view text, Sprite& sprite);
/// "hue saturation value"
void ParseField(std::string_view text, Hsv& change);

}  // namespace engine
